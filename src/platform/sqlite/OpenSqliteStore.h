#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/sqlite/SqliteStore.h"

namespace engine {

// The lines the menu shows the player about the saved game.
inline constexpr std::string_view kSaveReplacedNotice =
    "ذخیرهٔ قبلی بازی خوانده نشد؛ آن را کنار گذاشتیم و بازی از نو شروع شد.";
inline constexpr std::string_view kSaveUnavailableNotice =
    "ذخیرهٔ بازی در دسترس نیست؛ پیشرفت این نوبت ذخیره "
    "نمی‌شود.";

struct OpenedStore {
  std::unique_ptr<SqliteStore> store;  // never null
  std::string notice;                  // for the player; empty when all went as usual
};

// Opens the saved game at path, or starts a new one where there is none. A file that cannot be
// used is never written or deleted: it is moved aside next to itself and a new store begins.
// Where no file can be had, the store keeps its values for this session only. Each of these
// says so in one line of the log.
OpenedStore OpenSqliteStore(const std::filesystem::path& path, Log& log);

}  // namespace engine

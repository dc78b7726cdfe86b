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

inline constexpr std::string_view kSaveNotYetMadeNotice =
    "ذخیرهٔ بازی الان ساخته نمی‌شود؛ بازی هر بار که ذخیره می‌کند دوباره امتحان "
    "می‌کند.";
inline constexpr std::string_view kSaveReadOnlyNotice =
    "ذخیرهٔ بازی خوانده شد ولی نوشتنی نیست؛ پیشرفت تازه فعلاً ذخیره "
    "نمی‌شود.";
inline constexpr std::string_view kSaveWaitingNotice =
    "ذخیرهٔ بازی الان باز نمی‌شود؛ به آن دست نزدیم و بازی باز "
    "هم "
    "امتحان "
    "می‌کند.";

struct OpenedStore {
  std::unique_ptr<SqliteStore> store;  // never null
  std::string notice;                  // for the player; empty when all went as usual
};

// Opens the saved game at path, or starts a new one where there is none. Only a damaged file
// (not a database, corrupt, not ours, or of an unknown format) is moved aside, never written or
// deleted, and a new store begins. A file that can be read but not written is played on in
// memory; one that cannot be opened for now (a full disk, an I/O error, a lock) is left as it
// is and the game starts without it; a new one that cannot be made for now (a full disk, a
// missing folder) is made once it can. All of these are tried again at each flush. Where a
// damaged file cannot be moved out of the way, the store keeps its values for this session
// only. Each of these says so in one line of the log.
OpenedStore OpenSqliteStore(const std::filesystem::path& path, Log& log);

}  // namespace engine

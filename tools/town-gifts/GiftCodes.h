#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sqlite/SqliteHandles.h"

namespace gifts {

struct Gift {
  int32_t category = 0;
  int32_t value = 0;
  std::string reason;  // lines joined by '\n'; none of them begins with "---"
};

struct CodeEntry {
  std::string code;
  int64_t usesLeft = 0;
  std::vector<Gift> gifts;
};

// The gift codes, kept in SQLite: each code with its gifts and how many more times it pays.
// One object may be used from many threads; other processes may share the file.
class GiftCodes {
 public:
  // Throws std::runtime_error when the file cannot be opened or set up.
  explicit GiftCodes(const std::filesystem::path& file);

  // Empty when the entry was stored; else why not (a code that exists, a bad gift...).
  std::string Add(const CodeEntry& entry);
  std::vector<CodeEntry> List();
  // The gifts of `code`, using it up once; absent for an unknown or used-up code. One
  // transaction, so a code with one use left pays one caller however many race for it.
  std::optional<std::vector<Gift>> Redeem(const std::string& code);

  static constexpr size_t kLongestCode = 64;

 private:
  std::vector<Gift> GiftsOf(const std::string& code);

  std::mutex mutex_;
  engine::SqliteDatabase db_;
};

// Why the entry cannot be served in the reply format; empty when it can.
std::string CheckEntry(const CodeEntry& entry);

}  // namespace gifts

#pragma once

#include <filesystem>

#include "CodeStore.h"
#include "platform/sqlite/SqliteHandles.h"

namespace gifts {

// The codes in an SQLite file: nothing to start, one writer at a time. Every commit is synced
// to disk before it is acknowledged.
class SqliteCodes : public CodeStore {
 public:
  explicit SqliteCodes(const std::filesystem::path& file);

  std::string Add(const CodeEntry& entry) override;
  std::vector<CodeEntry> List() override;
  std::vector<Redeemed> Redeem(const std::vector<std::string>& codes, int64_t now) override;
  void Check() override;

 private:
  std::vector<Gift> GiftsOf(const std::string& code);

  engine::SqliteDatabase db_;
  engine::SqliteStatement use_, giftsOf_;  // prepared once: a batch runs them many times
};

}  // namespace gifts

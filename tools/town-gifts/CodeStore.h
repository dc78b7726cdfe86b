#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  int64_t expiresAt = 0;  // seconds since 1970 (UTC) after which it pays nothing; 0: never
};

using Redeemed = std::optional<std::vector<Gift>>;

// Where the codes are kept. One object is used by one thread at a time; many objects, in
// this process or others, may share one database.
class CodeStore {
 public:
  virtual ~CodeStore() = default;
  // Empty when the entry was stored; else why not (a code that exists...).
  virtual std::string Add(const CodeEntry& entry) = 0;
  virtual std::vector<CodeEntry> List() = 0;
  // Uses up each code once, all in one transaction, so that one commit serves a batch: per
  // code its gifts, or absent for an unknown, used-up or expired code. However many callers
  // race, a code pays at most its uses. Throws std::runtime_error when nothing was stored.
  virtual std::vector<Redeemed> Redeem(const std::vector<std::string>& codes, int64_t now) = 0;
  // Throws std::runtime_error when the database cannot be reached.
  virtual void Check() = 0;
};

// A PostgreSQL database for a "postgresql://" or "postgres://" address, else an SQLite file
// (created when missing). Throws std::runtime_error when it cannot be opened or set up.
std::unique_ptr<CodeStore> OpenCodeStore(const std::string& database);

}  // namespace gifts

#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace gifts {

// One line per request: when, the client's address, a keyed hash of the code (never the code
// itself), how it ended, and how long it took to answer.
class AccessLog {
 public:
  // `key` keys the codes' hashes: the same key gives the same hash in every instance.
  AccessLog(std::FILE* out, std::string key) : out_(out), key_(std::move(key)) {}

  void Write(const std::string& address, const std::string& code, const std::string& result,
             double milliseconds);
  // 12 hex digits; "-" for no code.
  std::string HashOf(const std::string& code) const;

 private:
  std::FILE* out_;
  std::string key_;
  std::mutex mutex_;
};

// A key that no one else knows, new at each start.
std::string RandomKey();

}  // namespace gifts

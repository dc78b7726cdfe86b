/*
 * Writes log lines in which a code appears only as a shortened HMAC-SHA256, so lines about one
 * code match under one key.
 */
#include "AccessLog.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <ctime>
#include <stdexcept>

namespace gifts {

std::string AccessLog::HashOf(const std::string& code) const {
  if (code.empty()) return "-";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest, &size);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // Six digest bytes are kept, high half first: 0xA7 becomes "a7", and six such pairs make the 12
  // digits.
  for (unsigned int i = 0; i < 6; ++i) hex += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
  return hex;
}

void AccessLog::Write(const std::string& address, const std::string& code,
                      const std::string& result, double milliseconds) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string hash = HashOf(code);
  // Time and hash are ready before the lock, which covers only the write and flush, so lines from
  // several threads stay whole.
  const std::lock_guard lock(mutex_);
  std::fprintf(out_, "%s %s code=%s %s %.1fms\n", when, address.c_str(), hash.c_str(),
               result.c_str(), milliseconds);
  std::fflush(out_);
}

std::string RandomKey() {
  std::string key(32, '\0');
  // Going on after a failure would leave a predictable key.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1)
    throw std::runtime_error("no random bytes for the log's key");
  return key;
}

}  // namespace gifts

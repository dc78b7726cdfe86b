#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace gifts {

// Redeem attempts per client address: a bucket of tokens refilled at a steady rate, and a
// pause after each failure past the first few, doubling up to a bound, so that guessing codes
// from one address stays slow. The failures are forgotten after a day without one.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    double burst = 10;
    double perMinute = 30;
    int freeFailures = 3;
    std::chrono::seconds longestPause{300};
  };
  explicit RateLimiter(Limits limits) : limits_(limits) {}

  // Takes one attempt for `address`; when none may be made now, how long until one may.
  std::optional<Clock::duration> Admit(const std::string& address, Clock::time_point now);
  // Tells how an admitted attempt ended; a failure may pause the address.
  void Settle(const std::string& address, bool paid, Clock::time_point now);

  static constexpr std::chrono::hours kMemory{24};

 private:
  struct Address {
    double tokens = 0;
    Clock::time_point refilled, lastFailure, pausedUntil;
    int failures = 0;
  };
  void Forget(Clock::time_point now);

  Limits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Address> addresses_;
  size_t admittedSinceForgetting_ = 0;
};

}  // namespace gifts

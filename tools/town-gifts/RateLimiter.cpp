/*
 * Decides from token counts and past failures whether an address may try a code now. Admit comes
 * before an attempt and Settle after it; both change the same entry under one mutex. Admit also
 * calls Forget now and then to drop idle entries.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace gifts {
namespace {

using Seconds = std::chrono::duration<double>;

}  // namespace

std::optional<RateLimiter::Clock::duration> RateLimiter::Admit(const std::string& address,
                                                               Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Refused calls count too. Forget has to run before the lookup, or it could erase the entry in
  // use.
  if (++admittedSinceForgetting_ >= 4096) Forget(now);
  auto [it, added] = addresses_.try_emplace(address);
  Address& a = it->second;
  if (added) a.tokens = limits_.burst, a.refilled = now;
  if (now < a.pausedUntil) return a.pausedUntil - now;
  const double perSecond = limits_.perMinute / 60;
  // With the defaults half a token returns per second, so 0.25 tokens mean a wait of 0.75 / 0.5 =
  // 1.5 seconds.
  a.tokens = std::min(limits_.burst, a.tokens + Seconds(now - a.refilled).count() * perSecond);
  a.refilled = now;
  if (a.tokens < 1)
    return std::chrono::duration_cast<Clock::duration>(Seconds((1 - a.tokens) / perSecond));
  a.tokens -= 1;
  return std::nullopt;
}

void RateLimiter::Settle(const std::string& address, bool paid, Clock::time_point now) {
  if (paid) return;  // a known code does not clear the failures, or it would hide guesses
  const std::lock_guard lock(mutex_);
  Address& a = addresses_[address];
  if (now - a.lastFailure > kMemory) a.failures = 0;
  a.lastFailure = now;
  const int past = ++a.failures - limits_.freeFailures;
  if (past <= 0) return;
  // With the defaults the fourth failure pauses for 1 second, the fifth for 2, the twelfth for 256
  // and later ones for 300.
  const double pause = std::min(std::ldexp(1.0, std::min(past - 1, 30)),
                                static_cast<double>(limits_.longestPause.count()));
  a.pausedUntil = now + std::chrono::duration_cast<Clock::duration>(Seconds(pause));
}

// Drops the addresses that would start afresh anyway, so that many clients cost no memory.
void RateLimiter::Forget(Clock::time_point now) {
  admittedSinceForgetting_ = 0;
  const double perSecond = limits_.perMinute / 60;
  std::erase_if(addresses_, [&](const auto& entry) {
    const Address& a = entry.second;
    const bool full = a.tokens + Seconds(now - a.refilled).count() * perSecond >= limits_.burst;
    return full && now >= a.pausedUntil && (a.failures == 0 || now - a.lastFailure > kMemory);
  });
}

}  // namespace gifts

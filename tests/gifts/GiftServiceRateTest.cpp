// Guessing codes from one address: its attempts are limited and its failures pause it, while
// other addresses redeem as before.
#include <gtest/gtest.h>

#include <chrono>

#include "CodeStore.h"
#include "GiftService.h"
#include "RateLimiter.h"
#include "gifts/RawClient.h"
#include "gifts/ServiceProcess.h"

namespace {

using gifts::RateLimiter;
using std::chrono::seconds;

// The burst of 5 alone would let five of the ten guesses through. The two free failures run out
// sooner: the third failure starts a pause, so three guesses are answered and the other seven get
// 429.
TEST(GiftServiceRate, AGuessingAddressIsRefusedAndTheCodeStaysUnspent) {
  ServiceProcess service({"--burst", "5", "--redeems-per-minute", "6", "--free-failures", "2"});
  service.Add("*4242", 1, {{-1, 5, ""}});
  int limited = 0, toldWhen = 0;
  for (int guess = 0; guess < 10; ++guess) {
    const HttpAnswer answer =
        Exchange(service.port(), RedeemRequest("%2A" + std::to_string(guess)));
    limited += answer.status == 429;
    toldWhen += answer.head.find("\r\nRetry-After: ") != std::string::npos;
  }
  EXPECT_GE(limited, 7);
  EXPECT_EQ(toldWhen, limited);
  // The right code is refused as well while the pause lasts, so the status doesn't tell the
  // guesser that it was right.
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A4242")).status, 429);
  EXPECT_EQ(gifts::OpenCodeStore(service.database())->List().at(0).usesLeft, 1);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A4242"), "127.0.0.2").body,
            "done\n-1\n5\n---\n");
}

// Behind a load balancer the client is the one it names; anyone else's naming is ignored.
TEST(GiftServiceRate, CountsTheClientsABalancerNames) {
  ServiceProcess service({"--burst", "2", "--redeems-per-minute", "1", "--proxy", "127.0.0.5"});
  service.Add("*4242", 1, {{-1, 5, ""}});
  const auto via = [&](const std::string& from, const std::string& client, const char* code) {
    std::string request = RedeemRequest(code);
    request.insert(request.find("\r\n") + 2, "X-Forwarded-For: 10.1.1.1, " + client + "\r\n");
    return Exchange(service.port(), request, from).status;
  };
  EXPECT_EQ(via("127.0.0.5", "192.0.2.1", "%2A1"), 200);
  EXPECT_EQ(via("127.0.0.5", "192.0.2.1", "%2A2"), 200);
  EXPECT_EQ(via("127.0.0.5", "192.0.2.1", "%2A4242"), 429);
  EXPECT_EQ(via("127.0.0.6", "192.0.2.2", "%2A3"), 200);
  EXPECT_EQ(via("127.0.0.6", "192.0.2.3", "%2A4"), 200);
  EXPECT_EQ(via("127.0.0.6", "192.0.2.4", "%2A5"), 429);
  EXPECT_EQ(via("127.0.0.5", "192.0.2.9", "%2A4242"), 200);
}

RateLimiter::Clock::time_point At(int second) {
  return RateLimiter::Clock::time_point(seconds(second));
}

// An admitted attempt gives 0 and takes one from the bucket, so calling this changes the limiter.
// A part of a second is rounded up.
std::chrono::seconds Wait(RateLimiter& limiter, int second) {
  const auto wait = limiter.Admit("a", At(second));
  return wait ? std::chrono::ceil<seconds>(*wait) : seconds(0);
}

TEST(RateLimiter, TheBucketRefillsAtItsRate) {
  // 3 at once and 60 a minute, so one comes back each second; the 100 free failures keep pauses
  // out of this test.
  RateLimiter limiter({3, 60, 100, seconds(300)});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Wait(limiter, 100), seconds(0));
  EXPECT_EQ(Wait(limiter, 100), seconds(1));
  EXPECT_EQ(Wait(limiter, 101), seconds(0));
  EXPECT_EQ(Wait(limiter, 101), seconds(1));
  EXPECT_EQ(limiter.Admit("b", At(101)), std::nullopt);
}

// After the free failures each pause doubles, up to the longest; a paid code clears nothing,
// and a day without failures does.
TEST(RateLimiter, FailuresPauseTheAddressLongerEachTime) {
  RateLimiter limiter({1000, 60000, 2, seconds(10)});
  int now = 100;
  // The third failure pauses 1 s, the next ones 2, 4 and 8; the seventh would make 16 and is held
  // at 10.
  const int expected[] = {0, 0, 1, 2, 4, 8, 10, 10};
  for (int pause : expected) {
    // The address is admitted again at the very second its pause ends.
    EXPECT_EQ(Wait(limiter, now), seconds(0)) << now;
    limiter.Settle("a", false, At(now));
    EXPECT_EQ(Wait(limiter, now), seconds(pause)) << now;
    now += pause;
  }
  limiter.Settle("a", true, At(now));
  limiter.Settle("a", false, At(now));
  EXPECT_EQ(Wait(limiter, now), seconds(10));
  now += 24 * 3600 + 60;
  limiter.Settle("a", false, At(now));
  EXPECT_EQ(Wait(limiter, now), seconds(0));
}

}  // namespace

#pragma once

#include <set>
#include <string>
#include <vector>

#include "AccessLog.h"
#include "CodeStore.h"
#include "HttpServer.h"
#include "RateLimiter.h"
#include "RedeemQueue.h"

namespace gifts {

// The reply the game reads: "done", then per gift its category, value, reason lines and "---".
std::string DoneReply(const std::vector<Gift>& gifts);
inline constexpr const char* kNotDoneReply = "unknown or used code\n";

struct ServiceOptions {
  std::string path = "/redeem";
  std::string allowOrigin;  // a browser page's origin that may read the replies; none if empty
  // Load balancers whose X-Forwarded-For names the client; no one else's is believed.
  std::set<std::string> proxies;
};

// The requests the game sends: a POST of one form field, "email", holding a code, on the
// service's path. Anything else in the body, another content type or an overlong code get
// 400; too many attempts from one address 429 with Retry-After. GET /health says whether
// the database answers.
class GiftService {
 public:
  GiftService(RedeemQueue& queue, RateLimiter& limiter, AccessLog& log, ServiceOptions options)
      : queue_(queue), limiter_(limiter), log_(log), options_(std::move(options)) {}

  // `peer` is the address the connection comes from.
  void Handle(const Request& req, const std::string& peer, Reply reply);

 private:
  std::string ClientOf(const Request& req, const std::string& peer) const;
  void Redeem(const Request& req, const std::string& address, Reply reply);

  RedeemQueue& queue_;
  RateLimiter& limiter_;
  AccessLog& log_;
  const ServiceOptions options_;
};

}  // namespace gifts

/*
 * Answers the HTTP side of redeeming a code. Handle works out the client's address, wraps the
 * reply so that it carries the origin headers, and settles health checks, preflights, wrong paths
 * and wrong methods itself. A POST goes on to Redeem, which reads the form, asks the limiter and
 * queues the code; the queue's callback then informs the limiter, logs and replies. That callback
 * holds this, so the service must outlive its queued redeems.
 */
#include "GiftService.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/http/field.hpp>
#include <chrono>
#include <cmath>

#include "FormRequest.h"

namespace gifts {
namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;

Response Plain(http::status status, std::string text) {
  Response res{status, 11};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.body() = std::move(text);
  return res;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// A gift of category -1, value 50 and reason "hi" gives "done\n-1\n50\nhi\n---\n". An empty reason
// adds no line. A reason line beginning with "---" would look like the end of the gift, which is
// why CheckStorable refuses it.
std::string DoneReply(const std::vector<Gift>& gifts) {
  std::string reply = "done\n";
  for (const Gift& gift : gifts) {
    reply += std::to_string(gift.category) + "\n" + std::to_string(gift.value) + "\n";
    if (!gift.reason.empty()) reply += gift.reason + "\n";
    reply += "---\n";
  }
  return reply;
}

// The last hop a trusted balancer added; the ones before it may be anyone's words.
std::string GiftService::ClientOf(const Request& req, const std::string& peer) const {
  // A client can send this header itself, so it counts only when the peer is a listed proxy.
  if (!options_.proxies.contains(peer)) return peer;
  const std::string_view forwarded = req["X-Forwarded-For"];
  // With no comma, rfind gives npos and npos + 1 wraps to 0, so the whole header is taken; "a, b"
  // leaves " b" to be trimmed.
  std::string_view last = forwarded.substr(forwarded.rfind(',') + 1);
  while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
  while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(std::string(last), ec);
  // An absent or malformed entry falls back to the proxy's own address, so such requests share one
  // limit.
  return ec ? peer : ClientAddress(address);
}

void GiftService::Handle(const Request& req, const std::string& peer, Reply reply) {
  const std::string address = ClientOf(req, peer);
  // Every reply to the allowed page's origin says that page may read it.
  const bool allowed =
      !options_.allowOrigin.empty() && req[http::field::origin] == options_.allowOrigin;
  // Everything is captured by value, so the wrapper does not lean on Handle's locals when a queue
  // callback runs it later.
  Reply answer = [reply = std::move(reply), allowed, origin = options_.allowOrigin](Response res) {
    if (allowed) {
      res.set(http::field::access_control_allow_origin, origin);
      res.set(http::field::vary, "Origin");
    }
    reply(std::move(res));
  };
  const std::string_view target = req.target();
  // Without a '?', find gives npos and substr keeps the whole target.
  const std::string_view path = target.substr(0, target.find('?'));
  if (path == "/health" && req.method() == http::verb::get) {
    return queue_.Check([answer](Outcome outcome) {
      answer(outcome.stored ? Plain(http::status::ok, "ok\n")
                            : Plain(http::status::service_unavailable, "database unreachable\n"));
    });
  }
  if (path != options_.path) return answer(Plain(http::status::not_found, "not found\n"));
  // Browsers send OPTIONS as a preflight before some cross-origin requests. Without the allow
  // headers below, a page from another origin is not let through.
  if (req.method() == http::verb::options) {
    Response res = Plain(http::status::no_content, "");
    if (allowed) {
      res.set(http::field::access_control_allow_methods, "POST");
      res.set(http::field::access_control_allow_headers, "Content-Type");
      res.set(http::field::access_control_max_age, "600");
    }
    return answer(std::move(res));
  }
  if (req.method() != http::verb::post) {
    Response res = Plain(http::status::method_not_allowed, "only POST\n");
    res.set(http::field::allow, "POST, OPTIONS");
    return answer(std::move(res));
  }
  Redeem(req, address, std::move(answer));
}

void GiftService::Redeem(const Request& req, const std::string& address, Reply reply) {
  const Clock::time_point start = Clock::now();
  CodeRequest asked = ReadCodeRequest(req[http::field::content_type], req.body());
  // A malformed body is turned away before the limiter, so it costs no attempt; the empty code is
  // logged as "-".
  if (asked.status != 200) {
    log_.Write(address, "", "refused", MillisecondsSince(start));
    return reply(Plain(http::status::bad_request, asked.why));
  }
  if (const auto wait = limiter_.Admit(address, start)) {
    // Rounded up, so a client that waits as told is not early: 1.2 s is announced as 2.
    const auto seconds = static_cast<long>(std::ceil(std::chrono::duration<double>(*wait).count()));
    Response res = Plain(http::status::too_many_requests,
                         "too many attempts; try again in " + std::to_string(seconds) + " s\n");
    res.set(http::field::retry_after, std::to_string(seconds));
    log_.Write(address, asked.code, "limited", MillisecondsSince(start));
    return reply(std::move(res));
  }
  // The start time travels with the callback, so the logged duration includes the wait in the
  // queue.
  queue_.Redeem(asked.code, [this, address, code = asked.code, start,
                             reply = std::move(reply)](Outcome outcome) {
    // A failing database is no guess of the client's.
    limiter_.Settle(address, !outcome.stored || outcome.gifts.has_value(), Clock::now());
    // Whether the batch was stored is tested first, since absent gifts mean a refused code only
    // then. "unknown" also covers used-up and expired codes.
    const char* result = !outcome.stored ? "error" : outcome.gifts ? "paid" : "unknown";
    log_.Write(address, code, result, MillisecondsSince(start));
    if (!outcome.stored)
      return reply(Plain(http::status::internal_server_error, "try again later\n"));
    // A code that pays nothing is still a 200; the body tells the two answers apart.
    reply(Plain(http::status::ok, outcome.gifts ? DoneReply(*outcome.gifts) : kNotDoneReply));
  });
}

}  // namespace gifts

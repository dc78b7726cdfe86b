#include "GiftService.h"

#include <httplib.h>

#include <exception>
#include <iostream>

namespace gifts {
namespace {

constexpr size_t kLargestBody = 4096;

void Plain(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(text, "text/plain; charset=utf-8");
}

void Redeem(GiftCodes& codes, const httplib::Request& req, httplib::Response& res) {
  if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
    return Plain(res, 400, "expected a form\n");
  if (req.get_param_value_count("email") != 1) return Plain(res, 400, "expected one email field\n");
  const std::string code = req.get_param_value("email");
  if (code.empty() || code.size() > GiftCodes::kLongestCode) return Plain(res, 400, "bad code\n");
  try {
    const auto found = codes.Redeem(code);
    Plain(res, 200, found ? DoneReply(*found) : kNotDoneReply);
  } catch (const std::exception& e) {
    std::cerr << "town-gifts: " << e.what() << std::endl;
    Plain(res, 500, "try again later\n");
  }
}

// Lets a page of `origin` read the replies; the preflight names what its POST may carry.
void AllowOrigin(httplib::Server& server, const std::string& path, const std::string& origin) {
  server.set_post_routing_handler([origin](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value("Origin") != origin) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    res.set_header("Vary", "Origin");
  });
  server.Options(path, [origin](const httplib::Request& req, httplib::Response& res) {
    res.status = 204;
    if (req.get_header_value("Origin") != origin) return;
    res.set_header("Access-Control-Allow-Methods", "POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", "600");
  });
}

}  // namespace

std::string DoneReply(const std::vector<Gift>& gifts) {
  std::string reply = "done\n";
  for (const Gift& gift : gifts) {
    reply += std::to_string(gift.category) + "\n" + std::to_string(gift.value) + "\n";
    if (!gift.reason.empty()) reply += gift.reason + "\n";
    reply += "---\n";
  }
  return reply;
}

void ServeGiftCodes(httplib::Server& server, GiftCodes& codes, const std::string& path,
                    const std::string& allowedOrigin) {
  server.set_payload_max_length(kLargestBody);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  // One request to a connection: a client kept waiting would hold a worker thread.
  server.set_keep_alive_max_count(1);
  server.Post(path, [&codes](const httplib::Request& req, httplib::Response& res) {
    Redeem(codes, req, res);
  });
  if (!allowedOrigin.empty()) AllowOrigin(server, path, allowedOrigin);
}

}  // namespace gifts

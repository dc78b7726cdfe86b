// Arbitrary bytes as a request to the gift service: the HTTP reader and the form reader never
// crash or read out of bounds, keep to their bounds, and a code they accept reads back the same
// once the game's client has encoded it again.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FormRequest.h"
#include "platform/Http.h"

namespace {

namespace http = boost::beast::http;

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckForm(std::string_view contentType, std::string_view body) {
  const gifts::CodeRequest asked = gifts::ReadCodeRequest(contentType, body);
  Require(asked.status == 200 || asked.status == 400);
  if (asked.status != 200) return;
  Require(!asked.code.empty() && asked.code.size() <= gifts::kLongestStoredCode);
  const gifts::CodeRequest again = gifts::ReadCodeRequest(
      "application/x-www-form-urlencoded", engine::EncodeForm({{"email", asked.code}}));
  Require(again.status == 200 && again.code == asked.code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckForm("application/x-www-form-urlencoded", bytes);
  http::request_parser<http::string_body> parser;
  parser.header_limit(8192);
  parser.body_limit(4096);
  parser.eager(true);
  boost::beast::error_code ec;
  parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
  if (ec || !parser.is_done()) return 0;
  const http::request<http::string_body>& req = parser.get();
  Require(req.body().size() <= 4096);
  CheckForm(req[http::field::content_type], req.body());
  return 0;
}

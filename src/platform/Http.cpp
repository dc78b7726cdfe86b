/*
 * Keeps the end state of a request and encodes form bodies. Whichever of Cancel, Succeed and Fail
 * comes first settles the request; the `done_` flag turns away the later ones.
 */
#include "platform/Http.h"

namespace engine {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The bytes are read as unsigned so that the shift below yields an index from 0 to 15 even above
  // 0x7F. As an example, "a b&c" becomes "a+b%26c".
  for (const unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

void HttpRequest::Cancel() {
  if (done_) return;
  cancelled_ = true;
  Fail("cancelled");
}

void HttpRequest::Succeed(long status, std::string body) {
  if (done_) return;
  done_ = true;
  status_ = status;
  body_ = std::move(body);
}

void HttpRequest::Fail(std::string error) {
  if (done_) return;
  done_ = true;
  // An empty error means success to callers, so a failure without a text is given one.
  error_ = error.empty() ? "request failed" : std::move(error);
}

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    AppendEncoded(out, name);
    out += '=';
    AppendEncoded(out, value);
  }
  return out;
}

}  // namespace engine

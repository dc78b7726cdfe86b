/*
 * Turns a form body into a code, or into a 400 with its reason. The checks run from content type
 * to the single field, the decoding and the length, and the first failure ends the reading.
 */
#include "FormRequest.h"

#include <cctype>
#include <optional>

namespace gifts {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The form encoding's decoding; absent when a '%' is not followed by two hex digits.
std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // Both digits must be there: "%4" has size 2 and is refused, while "%41" gives 4 * 16 + 1 =
      // 65, the letter A.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

bool IsForm(std::string_view contentType) {
  constexpr std::string_view kForm = "application/x-www-form-urlencoded";
  if (contentType.size() < kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(contentType[i])) != kForm[i]) return false;
  const std::string_view rest = contentType.substr(kForm.size());
  // The name must end here or go on to parameters, so a longer name that merely begins with the
  // form type is refused.
  return rest.empty() || rest[0] == ';' || rest[0] == ' ';
}

CodeRequest Refused(const char* why) {
  return {{}, 400, why};
}

}  // namespace

CodeRequest ReadCodeRequest(std::string_view contentType, std::string_view body) {
  if (!IsForm(contentType)) return Refused("expected a form\n");
  constexpr std::string_view kField = "email=";
  // The search for '&' runs on the raw body, so an escaped "%26" stays part of the code.
  if (body.substr(0, kField.size()) != kField || body.find('&') != std::string_view::npos)
    return Refused("expected one email field\n");
  std::optional<std::string> code = Decode(body.substr(kField.size()));
  if (!code) return Refused("expected one email field\n");
  // The limit counts decoded bytes: "%2A" is one, not three.
  if (code->empty() || code->size() > kLongestStoredCode) return Refused("bad code\n");
  return {std::move(*code), 200, {}};
}

}  // namespace gifts

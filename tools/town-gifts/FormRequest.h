#pragma once

#include <string>
#include <string_view>

#include "CodeRules.h"

namespace gifts {

// What a redeem request's body asks for: the code, or why it is refused.
struct CodeRequest {
  std::string code;
  int status = 200;  // 400 when the body is not one form field "email" holding a code
  std::string why;
};

// Reads a redeem from its Content-Type and body only; a query in the address is never read.
CodeRequest ReadCodeRequest(std::string_view contentType, std::string_view body);

}  // namespace gifts

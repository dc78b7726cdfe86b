#pragma once

#include <string>

#include "GiftCodes.h"

namespace httplib {
class Server;
}

namespace gifts {

// The reply the game reads: "done", then per gift its category, value, reason lines and "---".
std::string DoneReply(const std::vector<Gift>& gifts);
inline constexpr const char* kNotDoneReply = "unknown or used code\n";

// Answers POSTs of one form field, "email", holding a code, on `path` of `server`. A body over
// a few kilobytes, another content type, a missing, repeated or overlong field get 400 or 413.
// A page of `allowedOrigin` (none when empty) may read the replies from a browser.
void ServeGiftCodes(httplib::Server& server, GiftCodes& codes, const std::string& path,
                    const std::string& allowedOrigin);

}  // namespace gifts

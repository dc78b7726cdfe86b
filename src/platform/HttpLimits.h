#pragma once

#include <cstddef>

namespace engine {

// How long and how much one request may take. A request ends with an error when it breaks one.
struct HttpLimits {
  long connectMillis = 10'000;
  long totalMillis = 30'000;
  long stallSeconds = 10;  // slower than one byte a second for this long
  size_t largestReply = 64 * 1024;
  long mostRedirects = 3;
};

}  // namespace engine

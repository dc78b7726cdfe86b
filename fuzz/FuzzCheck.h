#pragma once

#include <cstdlib>

// A broken promise stops the run at once, so that libFuzzer keeps the input that broke it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

#pragma once

#include "platform/Clock.h"

namespace engine {

// The machine's wall clock in its local time zone.
class SystemClock : public Clock {
 public:
  int64_t NowTicks() const override;
};

}  // namespace engine

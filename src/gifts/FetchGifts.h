#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Norvane {

// The gift window's controller. Collected gifts are announced to whoever listens, as
// (category index, item value).
class FetchGifts : public engine::Component {
 public:
  static engine::Event<int32_t, int32_t> OnCollected;
};

}  // namespace Norvane

#pragma once

#include <vector>

#include "fastfood/AudioPart.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
}

namespace FastFood {

// What one customer figure says: a part per moment of the visit, played on its own source.
class CustomerVoice : public engine::Component {
 public:
  std::vector<AudioPart> Parts;
  engine::Ref<engine::AudioSource> Source;

  // Says a clip of the first part of `type`, cutting the customer's previous line; silent
  // when there is no such part, clip or source.
  void PlayPart(AudioPartType type);
};

}  // namespace FastFood

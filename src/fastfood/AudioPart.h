#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {
class Random;
}

namespace FastFood {

// The moment of a customer's visit a voice part belongs to. (A part's field is named `Type`,
// so the enumeration cannot be named after it inside the part.)
enum class AudioPartType : int32_t { Start = 0, EndOfOrder = 1, Leave = 2 };

// The clips a customer may say at one moment of the visit.
struct AudioPart {
  std::string Name;
  AudioPartType Type = AudioPartType::Start;
  std::vector<engine::AudioClipPtr> Clips;
  int32_t Last = -1;  // index of the clip played last; -1 before the first

  // A random clip, avoiding the one played last while another can be drawn; remembers it as
  // the last. Null when the part has no clips.
  engine::AudioClipPtr GetClip(engine::Random& random);
};

}  // namespace FastFood

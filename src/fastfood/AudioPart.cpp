/*
 * Draws a random clip index and redraws while it repeats the last one.
 */
#include "fastfood/AudioPart.h"

#include "platform/Random.h"

namespace FastFood {

namespace {
constexpr int kRedraws = 51;
}

engine::AudioClipPtr AudioPart::GetClip(engine::Random& random) {
  if (Clips.empty()) return nullptr;
  const int count = static_cast<int>(Clips.size());
  int r = random.Range(0, count);
  // With a single clip every redraw gives index 0, so the limit ends the loop and the clip
  // repeats.
  for (int i = 0; i < kRedraws && r == Last; ++i) r = random.Range(0, count);
  Last = r;
  return Clips[r];
}

}  // namespace FastFood

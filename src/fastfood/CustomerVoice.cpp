/*
 * Finds the first part that fits a moment of the visit, draws a clip from it and plays it on the
 * source.
 */
#include "fastfood/CustomerVoice.h"

#include "platform/AudioSource.h"
#include "platform/World.h"

namespace FastFood {

void CustomerVoice::PlayPart(AudioPartType type) {
  for (AudioPart& part : Parts) {
    if (part.Type != type) continue;
    engine::AudioClipPtr clip = part.GetClip(world().random());
    if (!clip || !Source) return;
    Source->clip = std::move(clip);
    Source->Play();
    return;
  }
}

}  // namespace FastFood

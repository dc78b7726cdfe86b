/*
 * Simulates playback by moving each voice's position in Advance. A voice lives in the map only
 * while it plays, so lookups by an ended or stopped id find nothing and do no harm.
 */
#include "platform/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId HeadlessAudio::Play(const AudioClip& clip, const VoiceSettings& settings) {
  voices_.emplace(++last_, Voice{clip.length, 0, settings});
  started_.push_back(clip.name);
  return last_;
}

void HeadlessAudio::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void HeadlessAudio::Stop(VoiceId voice) {
  voices_.erase(voice);
}

double HeadlessAudio::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.position;
}

const VoiceSettings* HeadlessAudio::SettingsOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second.settings;
}

void HeadlessAudio::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A negative pitch counts as 0, so the voice stands still instead of running backwards.
    if (!v.settings.paused) v.position += seconds * std::max(0.0f, v.settings.pitch);
    if (v.position < v.length) {
      ++it;
    } else if (v.settings.loop && v.length > 0) {
      // The overshoot is kept: a 2 second loop at 1.9 that moves on by 0.3 lands at 0.2. A clip of
      // length 0 is not looped, as fmod by zero gives NaN.
      v.position = std::fmod(v.position, v.length);
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine

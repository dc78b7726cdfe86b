#pragma once

#include <cstdint>

#include "platform/AudioClip.h"

namespace engine {

// One playing sound of the backend; 0 is none.
using VoiceId = uint64_t;

// How a voice plays. `volume` is final: the source's volume, its mute and its mixer group.
// A paused voice holds its place: it neither sounds nor moves on, and still reads as playing.
struct VoiceSettings {
  bool loop = false;
  float pitch = 1;
  float volume = 1;
  bool paused = false;
  friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

// What sounds. The headless backend simulates playback time; the front end's plays it.
// Voices that end by themselves read as not playing; stale ids are harmless everywhere.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual double Position(VoiceId voice) const = 0;  // seconds into the clip; 0 when stopped
  // Once per frame, from the world, with the frame's unscaled time.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine

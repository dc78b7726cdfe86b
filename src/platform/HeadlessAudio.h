#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace engine {

// Audio without a device: each voice's position runs on with the frame time times its pitch
// and the voice ends at the end of its clip (or wraps, when it loops). Keeps a record of every
// clip started, for tests.
class HeadlessAudio : public AudioBackend {
 public:
  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;

  // The settings a playing voice was last given (for tests); null when it is not playing.
  const VoiceSettings* SettingsOf(VoiceId voice) const;
  // Names of the clips started so far, in order.
  const std::vector<std::string>& started() const { return started_; }
  int playingCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    double length;
    double position = 0;
    VoiceSettings settings;
  };
  std::map<VoiceId, Voice> voices_;
  std::vector<std::string> started_;
  VoiceId last_ = 0;
};

}  // namespace engine

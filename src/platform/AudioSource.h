#pragma once

#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine {

class AudioMixerGroup;

// Plays clips through the world's audio backend, on unscaled time (sound runs on while the
// game is paused). Changed fields reach sounds already playing at the end of the frame.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float pitch = 1;  // playback speed; 1.2 plays 20% faster and higher
  float volume = 1;
  bool mute = false;
  const AudioMixerGroup* outputAudioMixerGroup = nullptr;  // the mixer outlives every scene

  // Plays `clip` from its start, cutting what this source's clip was playing (not one-shots).
  // Nothing happens without a clip; an inactive source logs a warning and stays silent.
  void Play();
  // Plays a clip once over every earlier sound of this source.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Silences the clip and every one-shot.
  void Stop();
  // Holds the clip and every one-shot where they are, until UnPause, Stop or the next Play; a held
  // sound still reads as playing.
  void Pause();
  void UnPause();
  bool isPaused() const { return paused_; }
  // The clip or a one-shot is sounding (or held).
  bool isPlaying() const;
  // Seconds into the clip; 0 when it is not playing.
  double time() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  VoiceSettings Settings(bool loops, float volumeScale) const;
  bool CanPlay();
  void Apply();

  VoiceId voice_ = 0;
  VoiceSettings applied_;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine

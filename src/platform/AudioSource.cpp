/*
 * Turns a source's fields, pause state and mixer gain into VoiceSettings and drives backend voices
 * with them: one for the clip and one per one-shot. Play and PlayOneShot pass the settings when a
 * voice starts. After that, Apply compares the clip's current settings with applied_ and
 * reconfigures the voices only on a difference.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/AudioMixer.h"
#include "platform/World.h"

namespace engine {

VoiceSettings AudioSource::Settings(bool loops, float volumeScale) const {
  const AudioMixerGroup* routed =
      outputAudioMixerGroup ? outputAudioMixerGroup : world().mixer().defaultGroup();
  const float group = routed ? routed->gain() : 1;
  // With volume 0.5, a scale of 0.8 and a group gain of 0.5, the voice plays at 0.2.
  return {loops, pitch, mute ? 0 : volume * volumeScale * group, paused_};
}

bool AudioSource::CanPlay() {
  if (isActiveAndEnabled()) return true;
  world().log().Warning("Audio source on '" + gameObject().name +
                        "' is not active; it cannot play.");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  AudioBackend& audio = world().audio();
  audio.Stop(voice_);
  paused_ = false;
  applied_ = Settings(loop, 1);
  voice_ = audio.Play(*clip, applied_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  AudioBackend& audio = world().audio();
  // Ended one-shots are dropped here, which keeps the list from growing with every sound; held
  // ones read as playing and stay.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
  // The settings carry paused_, so a one-shot started on a paused source begins held.
  oneShots_.push_back({audio.Play(*oneShot, Settings(false, volumeScale)), volumeScale});
}

void AudioSource::Stop() {
  AudioBackend& audio = world().audio();
  audio.Stop(voice_);
  voice_ = 0;
  paused_ = false;
  for (const OneShot& s : oneShots_) audio.Stop(s.voice);
  oneShots_.clear();
}

// At once, not at the end of the frame: a held voice must not move on in between.
void AudioSource::Pause() {
  paused_ = true;
  Apply();
}

void AudioSource::UnPause() {
  paused_ = false;
  Apply();
}

bool AudioSource::isPlaying() const {
  const AudioBackend& audio = world().audio();
  return audio.IsPlaying(voice_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return audio.IsPlaying(s.voice); });
}

double AudioSource::time() const {
  return world().audio().Position(voice_);
}

void AudioSource::LateUpdate() {
  Apply();
}

void AudioSource::Apply() {
  if (!voice_ && oneShots_.empty()) return;
  const VoiceSettings now = Settings(loop, 1);
  // The compared volume includes the group's gain, so a changed mixer level also gets through to
  // playing voices.
  if (now == applied_) return;
  AudioBackend& audio = world().audio();
  applied_ = now;
  audio.Configure(voice_, now);
  // Each one-shot keeps the volumeScale it was started with, while pitch, volume and mute follow
  // the source.
  for (const OneShot& s : oneShots_) audio.Configure(s.voice, Settings(false, s.volumeScale));
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine

#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/AudioBackend.h"

namespace engine::sdl {

// Sound through SDL2_mixer. Each voice keeps its own clock, so it ends (and the game hears
// that) at the clip's length over its pitch whether or not a device plays it. The mixer has
// no pitch control: a pitched voice plays a copy of the clip resampled by that factor, which
// changes speed and height together; a new pitch reaches a playing voice at its next Play.
class MixerAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the sound device; without one, the dummy driver, so the game goes on silent.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }
  // The driver in use ("dummy" when no device could be opened).
  std::string driver() const;

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Voice {
    double length;
    double position = 0;
    VoiceSettings settings;
    int channel = -1;
  };

  bool OpenDevice();
  Mix_Chunk* Chunk(const AudioClip& clip, float pitch);
  ChunkPtr Resampled(const Mix_Chunk& chunk, float pitch) const;
  void Silence(VoiceId id, const Voice& voice);

  bool open_ = false;
  int frequency_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::map<std::pair<std::string, int>, ChunkPtr> chunks_;  // by file and pitch in percent
  std::map<VoiceId, Voice> voices_;
  VoiceId owner_[kChannels] = {};
  VoiceId last_ = 0;
};

}  // namespace engine::sdl

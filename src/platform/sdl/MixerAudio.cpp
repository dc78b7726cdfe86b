/*
 * Plays clips on SDL_mixer channels while each voice keeps time for itself. Play stores a Voice
 * and, if Chunk finds the sound, starts it on a free channel; Advance moves the voices on and
 * drops those that have ended. A voice may have no channel, or its channel may have passed to a
 * newer voice, so Configure and Silence check owner_ before they touch one. Chunks are cached by
 * path and pitch and stay until the destructor.
 */
#include "platform/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Whole percents keep the number of resampled copies down, and the lower bound keeps the rate in
// Resampled above zero: 1.234 becomes 123, and 0 becomes 10.
int PitchPercent(float pitch) {
  return std::clamp(static_cast<int>(std::lround(pitch * 100)), 10, 400);
}

}  // namespace

MixerAudio::MixerAudio() {
  open_ = OpenDevice();
  if (!open_) {
    // SDL reads SDL_AUDIODRIVER when its audio starts, so the subsystem is shut down before the
    // second try.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = OpenDevice();
  }
  if (!open_) {
    SDL_Log("Sound is off: %s", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format_, &channels);
  channels_ = channels;
}

bool MixerAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks go after the channels playing them are halted and before the mixer is closed.
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

MixerAudio::ChunkPtr MixerAudio::Resampled(const Mix_Chunk& chunk, float pitch) const {
  // Read as if recorded faster (or slower) and converted back to the device's rate.
  const int from = static_cast<int>(std::lround(frequency_ * pitch));
  // At 44100 Hz and pitch 2 the samples are read as 88200 Hz, so half as many come out and they
  // play in half the time.
  SDL_AudioStream* stream = SDL_NewAudioStream(format_, static_cast<Uint8>(channels_), from,
                                               format_, static_cast<Uint8>(channels_), frequency_);
  if (!stream) return nullptr;
  SDL_AudioStreamPut(stream, chunk.abuf, static_cast<int>(chunk.alen));
  SDL_AudioStreamFlush(stream);
  const int available = SDL_AudioStreamAvailable(stream);
  auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(std::max(available, 1))));
  const int got = SDL_AudioStreamGet(stream, buffer, available);
  SDL_FreeAudioStream(stream);
  // The chunk points at this buffer without copying it, so the buffer is freed here only when no
  // chunk was made.
  ChunkPtr out(Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(std::max(got, 0))));
  if (!out) {
    SDL_free(buffer);
    return nullptr;
  }
  out->allocated = 1;  // the mixer frees the buffer with the chunk
  return out;
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip& clip, float pitch) {
  if (!open_ || clip.path.empty()) return nullptr;
  const auto key = std::make_pair(clip.path.string(), PitchPercent(pitch));
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
  ChunkPtr chunk;
  if (key.second == 100) {
    chunk.reset(Mix_LoadWAV(key.first.c_str()));
    if (!chunk) SDL_Log("Sound unreadable: %s: %s", key.first.c_str(), Mix_GetError());
  } else if (Mix_Chunk* plain = Chunk(clip, 1)) {
    // The call above asks for pitch 1, whose key is 100, so it goes no deeper than one level.
    chunk = Resampled(*plain, static_cast<float>(key.second) / 100);
  }
  // A failed load is stored as null too, so the file is neither tried nor logged again.
  return chunks_.emplace(key, std::move(chunk)).first->second.get();
}

VoiceId MixerAudio::Play(const AudioClip& clip, const VoiceSettings& settings) {
  // Ids start at 1, which leaves 0 in owner_ to mean no voice.
  const VoiceId id = ++last_;
  Voice voice{clip.length, 0, settings, -1};
  if (Mix_Chunk* chunk = Chunk(clip, settings.pitch)) {
    voice.channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (voice.channel >= 0 && voice.channel < kChannels) {
      owner_[voice.channel] = id;
      Mix_Volume(voice.channel, MixVolume(settings.volume));
    }
  }
  voices_.emplace(id, voice);
  return id;
}

void MixerAudio::Configure(VoiceId id, const VoiceSettings& settings) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  voice.settings.volume = settings.volume;
  voice.settings.pitch = settings.pitch;
  // A voice that stops looping sounds on to the end of its clip by its own clock.
  voice.settings.loop = settings.loop;
  const bool pausing = settings.paused != voice.settings.paused;
  voice.settings.paused = settings.paused;
  if (voice.channel < 0 || owner_[voice.channel] != id) return;
  Mix_Volume(voice.channel, MixVolume(settings.volume));
  if (pausing && settings.paused) Mix_Pause(voice.channel);
  if (pausing && !settings.paused) Mix_Resume(voice.channel);
}

void MixerAudio::Silence(VoiceId id, const Voice& voice) {
  if (voice.channel < 0 || owner_[voice.channel] != id) return;
  Mix_HaltChannel(voice.channel);
  owner_[voice.channel] = 0;
}

void MixerAudio::Stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Silence(id, it->second);
  voices_.erase(it);
}

double MixerAudio::Position(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0 : it->second.position;
}

void MixerAudio::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    if (!voice.settings.paused) voice.position += seconds * voice.settings.pitch;
    if (voice.position < voice.length) {
      ++it;
    } else if (voice.settings.loop) {
      // The overshoot is kept: 2.3 in a clip of 2 goes on from 0.3. A length of 0 is skipped, as
      // fmod by zero gives NaN.
      if (voice.length > 0) voice.position = std::fmod(voice.position, voice.length);
      ++it;
    } else {
      Silence(it->first, voice);
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine::sdl

#pragma once

#include "app/scenes/SceneParts.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

// The game's mixer: music through "MusicVolume", everything else through "SFXVolume", and the
// dialogue voices through "VoiceVolume" inside it. Set up once; later calls find it ready.
engine::AudioMixerGroup& MusicGroup(engine::AudioMixer& mixer);
engine::AudioMixerGroup& VoiceGroup(engine::AudioMixer& mixer);
// What must outlive every scene for the sound: the audio and music managers.
void BuildGameAudio(const SceneParts& parts);

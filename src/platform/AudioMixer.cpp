/*
 * Turns mixer levels in decibels into the linear factors that scale voices. A group holds only its
 * parameter's name, so gain() looks the level up afresh on each call and follows later SetFloat
 * calls. Levels passed to ExposeParameter and SetFloat are clamped on the way in.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ClampDecibels(float db) {
  // NaN compares false with both bounds and would slip through the clamp, so it becomes silence
  // here.
  if (std::isnan(db)) return AudioMixer::kMinDecibels;
  return std::clamp(db, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}

}  // namespace

float AudioMixerGroup::gain() const {
  // Gains multiply up the parent chain: -20 dB inside a parent at -20 dB gives 0.1 * 0.1 = 0.01.
  return mixer_->Gain(parameter_) * (parent_ ? parent_->gain() : 1.0f);
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter,
                                      const AudioMixerGroup* parent) {
  // A parameter already exposed keeps its level, so groups can share one.
  parameters_.try_emplace(volumeParameter, 0.0f);
  return groups_.emplace_back(*this, std::move(name), std::move(volumeParameter), parent);
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  for (AudioMixerGroup& g : groups_)
    if (g.name() == name) return &g;
  return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, float decibels) {
  parameters_[std::move(name)] = ClampDecibels(decibels);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  it->second = ClampDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

float AudioMixer::Gain(std::string_view parameter) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return 1;
  // The formula alone would leave 0.0001 at -80 dB, not silence.
  if (it->second <= kMinDecibels) return 0;
  return std::pow(10.0f, it->second / 20);
}

}  // namespace engine

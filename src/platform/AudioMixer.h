#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioMixer;

// A mixer group: every source routed through it is scaled by the group's volume parameter,
// and by its parent group's gain when it has one.
class AudioMixerGroup {
 public:
  AudioMixerGroup(const AudioMixer& mixer, std::string name, std::string volumeParameter,
                  const AudioMixerGroup* parent = nullptr)
      : mixer_(&mixer),
        name_(std::move(name)),
        parameter_(std::move(volumeParameter)),
        parent_(parent) {}

  const std::string& name() const { return name_; }
  const std::string& volumeParameter() const { return parameter_; }
  float gain() const;  // linear, from the parameters' decibels

 private:
  const AudioMixer* mixer_;
  std::string name_;
  std::string parameter_;
  const AudioMixerGroup* parent_;
};

// The game's mixer: groups and the parameters they expose, levels in decibels. A mixer lives
// as long as the game (sources point at its groups). Levels are held within [-80, 20] dB, as
// mixers do; -80 dB (and anything below, minus infinity included) is silence.
class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80;
  static constexpr float kMaxDecibels = 20;

  // A new group with its volume parameter (exposed at 0 dB if it is new), inside `parent`.
  AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter,
                            const AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name);
  // Where sources without a group of their own play; none until one is chosen.
  void SetDefaultGroup(const AudioMixerGroup* group) { defaultGroup_ = group; }
  const AudioMixerGroup* defaultGroup() const { return defaultGroup_; }
  void ExposeParameter(std::string name, float decibels = 0);

  // False, and nothing changes, for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  float Gain(std::string_view parameter) const;  // linear; 1 for an unknown parameter

 private:
  std::map<std::string, float, std::less<>> parameters_;
  std::deque<AudioMixerGroup> groups_;  // stable addresses
  const AudioMixerGroup* defaultGroup_ = nullptr;
};

}  // namespace engine

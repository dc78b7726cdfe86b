#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {

// An animation state machine's parameters, by name. The front end picks what to draw from
// them; the game and its tests only set and read them. Any name may be used; one never set
// reads false / 0. Parameters survive hiding and showing the object.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until ResetTrigger (nothing consumes it headless); TriggerCount counts
  // every SetTrigger since the animator was created.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  int TriggerCount(std::string_view name) const;

 private:
  struct Trigger {
    bool set = false;
    int count = 0;
  };
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Trigger, std::less<>> triggers_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"

class New_DialogueTrigger;

// The town's dialogue triggers in story order, and the saved index of the one whose turn it is.
class Vorra_DialogueTriggerManager : public engine::Component {
 public:
  static Vorra_DialogueTriggerManager* Instance;

  static constexpr std::string_view kTriggerIndexKey = "currentTriggerIndex";

  std::vector<engine::Ref<New_DialogueTrigger>> dialogueTriggers;

  // Lives in the saved state only; every read goes to the store.
  int32_t currentTriggerIndex() const;
  void SetCurrentTriggerIndex(int32_t value);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

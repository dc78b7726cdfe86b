#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogue/Vorra_DialogueData.h"
#include "platform/Component.h"

// The work place's row of circles: a refill fills them all, and each emptied circle pays
// 20 coins. The third circle emptied for the first time ever plays the work dialogue.
class Gameplay_Capacity : public engine::Component {
 public:
  static constexpr std::string_view dialogueTriggeredKey = "DialogueTriggered";
  static constexpr int32_t kCoinsPerCircle = 20;
  static constexpr int32_t kDialogueCircle = 3;
  static constexpr double kCoinEffectSeconds = 0.75;
  static constexpr double kEmptyNoticeSeconds = 1.5;

  std::vector<engine::Ref<engine::GameObject>> fullCircles;  // in emptying order
  engine::Ref<engine::GameObject> emptyOrderPanel;
  engine::Ref<engine::GameObject> coins;
  DialogueList betweenGameplayDialogues;
  int32_t currentIndex = 0;
  bool dialogueTriggered = false;

  void RefreshCircles();
  void DisappearFulls();
  void SetCirclesEmpty();
  bool AreAllObjectsInactive() const;
  engine::Sequence ShowErrorEmpty();

 protected:
  void Start() override;

 private:
  engine::Sequence CoinEffect();
  void PlayWorkDialogue();
};

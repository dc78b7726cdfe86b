#pragma once

#include "dialogue/Vorra_DialogueData.h"
#include "platform/Component.h"

// A story moment placed in the town: walking into it plays its dialogue once. Its object starts
// hidden and is shown when its turn comes.
class New_DialogueTrigger : public engine::Component {
 public:
  static constexpr float kArriveDistance = 0.1f;
  static constexpr double kSettleSeconds = 0.5;

  bool isDialogueStarted = false;
  engine::Ref<engine::Transform> targetPoint;
  DialogueList triggerDialogues;

  engine::Sequence WaitUntilRingingIsFinished();
  engine::Sequence MoveToTargetPointAndStartDialogue();

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void PlayPlainDialogue();
};

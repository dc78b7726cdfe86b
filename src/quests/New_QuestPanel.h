#pragma once

#include "platform/Component.h"

namespace engine {
class Image;
class RtlText;
}  // namespace engine

// The quest panel: opens the current quest with its opening dialogue, then shows the price.
class New_QuestPanel : public engine::Component {
 public:
  engine::Ref<engine::Image> questSprite;
  engine::Ref<engine::RtlText> coinRequirementText;
  engine::Ref<engine::RtlText> coinRequirementText_Ads;
  engine::Ref<engine::RtlText> questInfoText;

  void OpenInfoPanel();
  void InitializeQuestPanel();
  void ClosePanel();
  // The player's «بستن»: the panel closes, and the quest's button shows again while the avatar
  // still stands in its place, so the player can change his mind without walking out and in.
  void Dismiss();

 private:
  // What follows the opening dialogue: completion, a transition, or the price.
  void AfterOpeningDialogue();
};

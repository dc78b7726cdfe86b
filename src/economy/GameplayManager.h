#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/World.h"

namespace engine {
class AudioSource;
}

// The work place's sounds and the points where its trigger may stand; the work-place arrow
// points at the point chosen last.
class GameplayManager : public engine::Component {
 public:
  static constexpr float kTriggerHeight = 4.4f;
  static constexpr float kTriggerPitch = -89;

  static GameplayManager* Instance;

  engine::Ref<engine::AudioSource> Fill_AS;
  engine::Ref<engine::AudioSource> Empty_AS;
  engine::Ref<engine::AudioSource> Coin_AS;
  engine::Prefab gameplayTriggerTemplate;
  std::vector<engine::Ref<engine::Transform>> triggerGameplay;  // at least two
  engine::Ref<engine::Transform> lastGameplayTrigger;

  // Places a copy of the trigger template at a point other than the last one.
  void SpawnTriggerAtRandomPoint();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

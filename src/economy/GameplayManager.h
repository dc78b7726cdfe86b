#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/World.h"

namespace engine {
class AudioSource;
}
class Gameplay_Capacity;

// The work place's sounds and its delivery points. While an order is held (a full circle), one
// point is marked on the ground; walking into it delivers one circle and marks another point,
// never the same twice. The work-place arrow points at the marked point, or at the post when
// there is no order to deliver.
class GameplayManager : public engine::Component {
 public:
  static constexpr float kTriggerHeight = 0;  // on the ground, where the avatar walks into it
  static constexpr float kTriggerPitch = -89;

  static GameplayManager* Instance;

  engine::Ref<engine::AudioSource> Fill_AS;
  engine::Ref<engine::AudioSource> Empty_AS;
  engine::Ref<engine::AudioSource> Coin_AS;
  engine::Prefab gameplayTriggerTemplate;
  std::vector<engine::Ref<engine::Transform>> triggerGameplay;  // at least two
  engine::Ref<engine::Transform> lastGameplayTrigger;
  engine::Ref<Gameplay_Capacity> gameplayCapacity;
  engine::Ref<engine::Transform> post;

  // Places a copy of the trigger template at a point other than the last one.
  void SpawnTriggerAtRandomPoint();
  // The circles changed: a point is marked while a circle is full, and only then.
  void OrderChanged();
  // The avatar walked into the marked point `place`.
  void Delivered(engine::GameObject& place);
  // Where the work-place arrow points.
  engine::Ref<engine::Transform> ArrowTarget() const;
  // A point is marked: an order is in hand.
  bool OrderHeld() const { return static_cast<bool>(marked_); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> marked_;
};

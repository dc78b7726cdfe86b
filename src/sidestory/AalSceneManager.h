#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace engine {
class Animator;
}  // namespace engine
struct New_QuestData;

// What the haunted house's yard and interior share: a figure walked from waypoint to waypoint
// by taps on the scene's points, and a dialogue of the current quest on each arrival.
class AalSceneManager : public engine::Component {
 public:
  engine::Ref<engine::Transform> character;
  engine::Ref<engine::Animator> animator;
  float moveSpeed = 0;
  std::vector<engine::Ref<engine::Transform>> waypoints;
  std::vector<engine::Ref<engine::GameObject>> nextButtons;
  float stoppingDistance = 0.5f;
  // Says what to tap: keys and the joystick do not walk the figure here.
  engine::Ref<engine::GameObject> tapHint;
  int32_t currentWaypointIndex = 0;
  int32_t currentButtonIndex = 0;

 protected:
  // Steps the figure to the waypoint (one step per frame, never past it), then plays the
  // current quest's after-purchase dialogues and arrives.
  engine::Sequence WalkToPoint(int32_t waypoint);
  virtual void Arrived() = 0;

  void StartWalk(int32_t waypoint);
  void ShowOnlyButton(int32_t index);  // -1 hides them all; the hint shows with a point
  void PointTapped();  // the player has learnt what to tap: the hint is gone for good
  static void HideJoystick();
  static const New_QuestData* CurrentQuest();

 private:
  bool pointTapped_ = false;
};

#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace FastFood {

// Plays the shop's animator triggers on an interface element: "Dance" hops it, "Error" shakes
// it and shows `errorMark` while it shakes, "Exit" sends it off by `exitOffset` and keeps it
// there; each time it is shown it comes in from `entryOffset`. Runs on game time, so it stands
// still while the day is paused.
class UI_Motion : public engine::Component {
 public:
  static constexpr float kSeconds = 0.35f;
  static constexpr float kErrorSeconds = 0.6f;  // long enough to read the mark

  engine::Ref<engine::Animator> animator;
  engine::Vector2 entryOffset;
  engine::Vector2 exitOffset;
  engine::Ref<engine::GameObject> errorMark;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  enum class Move { None, Enter, Hop, Shake, Exit };

  void Begin(Move move);
  engine::Vector2 Offset() const;
  bool Take(const char* trigger);

  engine::Ref<engine::RectTransform> rect_;
  engine::Vector2 home_;
  Move move_ = Move::None;
  float t_ = 0;
};

}  // namespace FastFood

/*
 * Moves an interface element by adding a changing offset to the resting position read in Awake.
 * Update takes pending animator triggers, starts the matching move and advances its progress from
 * 0 to 1, which Offset turns into a displacement. Moves start and end through Begin, so progress,
 * error mark and position change together.
 */
#include "fastfood/UI_Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Animator.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace FastFood {

namespace {

constexpr float kHop = 16;
constexpr float kShake = 26;

// Quick at first, then slowing: 0 and 1 map to themselves, while 0.5 already gives 0.75.
float EaseOut(float t) {
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

void UI_Motion::Awake() {
  rect_ = GetComponent<engine::RectTransform>();
  if (rect_) home_ = rect_->anchoredPosition;
  if (errorMark) errorMark->SetActive(false);
}

void UI_Motion::OnEnable() {
  // Triggers set while hidden belong to the visit that is over.
  for (const char* trigger : {"Dance", "Error", "Exit"}) Take(trigger);
  Begin(Move::Enter);
}

void UI_Motion::Begin(Move move) {
  move_ = move;
  t_ = 0;
  if (errorMark) errorMark->SetActive(move == Move::Shake);
  if (rect_) rect_->anchoredPosition = home_ + Offset();
}

bool UI_Motion::Take(const char* trigger) {
  if (!animator || !animator->GetTrigger(trigger)) return false;
  animator->ResetTrigger(trigger);
  return true;
}

void UI_Motion::Update() {
  if (Take("Exit")) Begin(Move::Exit);
  // An element on its way out ignores the other triggers; they stay set until OnEnable clears
  // them.
  if (move_ != Move::Exit) {
    if (Take("Error")) Begin(Move::Shake);
    if (Take("Dance")) Begin(Move::Hop);
  }
  if (move_ == Move::None || !rect_) return;
  const float seconds = move_ == Move::Shake ? kErrorSeconds : kSeconds;
  t_ = std::min(1.f, t_ + world().deltaTime() / seconds);
  rect_->anchoredPosition = home_ + Offset();
  // Exit is left running at progress 1, so the element stays at its full exit offset.
  if (t_ >= 1 && move_ != Move::Exit) Begin(Move::None);
}

engine::Vector2 UI_Motion::Offset() const {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (move_) {
    case Move::Enter:
      return entryOffset * (1 - EaseOut(t_));
    case Move::Hop:
      return {0, kHop * std::sin(pi * t_)};
    case Move::Shake:
      // Three full swings that fade out: at progress 0.25 the sine is -1 and the offset is -26 *
      // 0.75 = -19.5.
      return {kShake * std::sin(6 * pi * t_) * (1 - t_), 0};
    case Move::Exit:
      return exitOffset * EaseOut(t_);
    case Move::None:
      break;
  }
  return {};
}

}  // namespace FastFood

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace engine {

class FloatingJoystick;

// Keys the game reads: the front end maps the arrow keys and WASD onto the four directions
// and either Shift onto Run.
enum class Key { Left, Right, Up, Down, Run };

// The primary pointer (first touch or the left mouse button) and the keys, as of this frame.
// The front end and tests feed events between frames; the game reads them during the frame.
// Positions are in pixels of the 1920x1080 reference screen, origin bottom left, y up.
class Input {
 public:
  static constexpr Vector2 kReferenceScreen{1920, 1080};
  static constexpr float kWalkAxis = 0.5f;  // keyboard push without Run

  void PointerDown(Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position);
  void SetKey(Key key, bool held);
  // The mouse wheel turned this frame: positive away from the player (up).
  void Scroll(float notches) { scroll_ += notches; }

  bool GetPointerDown() const { return down_; }  // went down this frame
  bool GetPointer() const { return held_; }      // is held
  bool GetPointerUp() const { return up_; }      // was released this frame
  Vector2 pointerPosition() const { return position_; }
  Vector2 pressPosition() const { return pressPosition_; }  // where the last press went down
  // Counts every press so far: tells a press apart from the ones before it, whatever frame
  // each falls in.
  uint64_t pressCount() const { return presses_; }
  float scrollDelta() const { return scroll_; }

  // This frame's press was taken by a button, so it taps nothing in the world and starts no
  // joystick drag. The front end consumes presses that hit a button before the frame runs.
  bool pointerConsumed() const { return consumed_; }
  void ConsumePointer() { consumed_ = true; }

  bool GetKey(Key key) const { return keys_[static_cast<int>(key)]; }
  // The direction keys as a stick: length 1 with Run held, kWalkAxis without; zero when none.
  Vector2 keyboardAxes() const;

  // Called by the world: joysticks take their drags at the start of a frame, and the
  // this-frame flags are cleared at its end.
  void AddJoystick(FloatingJoystick& joystick);
  void RemoveJoystick(FloatingJoystick& joystick);
  void DispatchToJoysticks();
  void EndFrame();

 private:
  bool down_ = false, held_ = false, up_ = false, consumed_ = false;
  Vector2 position_, pressPosition_;
  uint64_t presses_ = 0;
  float scroll_ = 0;
  bool keys_[5] = {};
  std::vector<FloatingJoystick*> joysticks_;  // each removes itself when it stops being active
};

}  // namespace engine

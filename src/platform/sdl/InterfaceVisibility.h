#pragma once

namespace engine {
class GameObject;
}

namespace engine::sdl {

// An interface element is shown when its object is active and no animator on it or above it
// has played its "disappear" state (the game hides its controls that way during dialogues).
// Hidden elements are neither drawn nor pressed.
bool HiddenByAnimator(const GameObject& element);

}  // namespace engine::sdl

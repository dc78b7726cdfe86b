#include "platform/sdl/InterfaceVisibility.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace engine::sdl {

bool HiddenByAnimator(const GameObject& element) {
  for (const Transform* t = &element.transform(); t; t = t->parent()) {
    const Animator* animator = t->gameObject().GetComponent<Animator>();
    // The HUD hides by "disappear", the dialogue box by "isClose".
    if (animator && animator->isActiveAndEnabled() &&
        (animator->GetBool("disappear") || animator->GetBool("isClose")))
      return true;
  }
  return false;
}

}  // namespace engine::sdl

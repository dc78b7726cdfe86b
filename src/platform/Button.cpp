/*
 * Gates onClick, so Press runs no handlers while the button is unusable.
 */
#include "platform/Button.h"

namespace engine {

bool Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine

/*
 * Mirrors the component's own enabling and disabling onto another object, if set.
 */
#include "platform/Backdrop.h"

#include "platform/GameObject.h"

namespace engine {

void Backdrop::OnEnable() {
  if (backdrop) backdrop->SetActive(true);
}

void Backdrop::OnDisable() {
  if (backdrop) backdrop->SetActive(false);
}

}  // namespace engine

/*
 * A press switches off the listed objects, skipping empty entries; nothing here switches them back
 * on.
 */
#include "scene/HideObjectsOnClick.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

void HideObjectsOnClick::Start() {
  if (!exitButton) return;
  exitButton->onClick.Subscribe([self = engine::Ref<HideObjectsOnClick>(this)] {
    if (!self) return;
    for (const auto& object : self->objectsToHide)
      if (object) object->SetActive(false);
  });
}

/*
 * Start ties the button on this object to DestroyObject, which other code can also call; an empty
 * target makes it do nothing.
 */
#include "scene/DestroyOnClick.h"

#include "platform/Button.h"
#include "platform/World.h"

void DestroyOnClick::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe([self = engine::Ref<DestroyOnClick>(this)] {
      if (self) self->DestroyObject();
    });
}

void DestroyOnClick::DestroyObject() {
  if (objectToDestroy) world().Destroy(*objectToDestroy);
}

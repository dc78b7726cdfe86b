/*
 * Start looks for a button on the same object and, if there is one, subscribes a callback that
 * writes a log line.
 */
#include "scene/ButtonClickHandler.h"

#include "platform/Button.h"
#include "platform/World.h"

void ButtonClickHandler::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe([self = engine::Ref<ButtonClickHandler>(this)] {
      if (self) self->world().log().Info("ButtonTalk clicked!");
    });
}

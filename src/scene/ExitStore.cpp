/*
 * Start subscribes to exitButton, if set, and a press unloads the scene named by scenes::kStore.
 */
#include "scene/ExitStore.h"

#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/World.h"

void ExitStore::Start() {
  if (!exitButton) return;
  exitButton->onClick.Subscribe([self = engine::Ref<ExitStore>(this)] {
    if (self) self->world().UnloadScene(scenes::kStore);
  });
}

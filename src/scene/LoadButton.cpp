/*
 * A press looks up the saved scene name at that moment, so a save made after Start is found too.
 */
#include "scene/LoadButton.h"

#include "platform/Button.h"
#include "platform/World.h"

void LoadButton::Start() {
  if (!loadButton) return;
  loadButton->onClick.Subscribe([self = engine::Ref<LoadButton>(this)] {
    if (!self) return;
    const engine::Store& store = self->world().store();
    if (store.HasKey(kSavedSceneKey)) self->world().LoadScene(store.GetString(kSavedSceneKey));
  });
}

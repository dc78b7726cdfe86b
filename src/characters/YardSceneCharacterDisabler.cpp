/*
 * Publishes one component as Instance and hides members of its sceneCharacters by position.
 */
#include "characters/YardSceneCharacterDisabler.h"

#include "characters/SceneCast.h"

YardSceneCharacterDisabler* YardSceneCharacterDisabler::Instance = nullptr;

void YardSceneCharacterDisabler::Awake() {
  Instance = this;
}

void YardSceneCharacterDisabler::OnDestroy() {
  // Only the registered instance may clear the pointer.
  if (Instance == this) Instance = nullptr;
}

void YardSceneCharacterDisabler::DisableCharactersFromIndices(
    const std::optional<std::vector<int32_t>>& index) {
  HideCastMembers(sceneCharacters, index);
}

/*
 * Registers itself as Instance and switches off the cast members at the positions it is given.
 */
#include "characters/HomeSceneCharacterDisabler.h"

#include "characters/SceneCast.h"

HomeSceneCharacterDisabler* HomeSceneCharacterDisabler::Instance = nullptr;

void HomeSceneCharacterDisabler::Awake() {
  Instance = this;
}

void HomeSceneCharacterDisabler::OnDestroy() {
  // A newer instance that already took over stays registered.
  if (Instance == this) Instance = nullptr;
}

void HomeSceneCharacterDisabler::DisableCharactersFromIndices(
    const std::optional<std::vector<int32_t>>& index) {
  HideCastMembers(sceneCharacters, index);
}

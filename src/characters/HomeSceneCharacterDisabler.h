#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"

// The home interior's background cast; a quest names by position the ones that must be absent.
class HomeSceneCharacterDisabler : public engine::Component {
 public:
  static HomeSceneCharacterDisabler* Instance;

  std::vector<engine::Ref<engine::GameObject>> sceneCharacters;

  void DisableCharactersFromIndices(const std::optional<std::vector<int32_t>>& index);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

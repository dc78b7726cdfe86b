#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
}  // namespace engine

// The town's music across scene changes: it starts from the beginning whenever the town opens
// past the opening, and stops in the side scenes and in a new game's town.
class MainMusicManager : public engine::Component {
 public:
  engine::AudioClipPtr mainMusic_Clip;
  engine::Ref<engine::AudioSource> main_AudioSource;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SceneLoaded(const std::string& name);

  int subscription_ = -1;
};

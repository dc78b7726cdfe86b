/*
 * Listens for loaded scenes while enabled and starts or stops one audio source by the scene's
 * name. A scene that matches no branch leaves the source as it was.
 */
#include "flow/MainMusicManager.h"

#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/World.h"

void MainMusicManager::OnEnable() {
  subscription_ = world().sceneLoaded.Subscribe(
      [self = engine::Ref<MainMusicManager>(this)](const std::string& name) {
        if (self) self->SceneLoaded(name);
      });
}

void MainMusicManager::OnDisable() {
  world().sceneLoaded.Unsubscribe(subscription_);
  subscription_ = -1;
}

void MainMusicManager::SceneLoaded(const std::string& name) {
  if (!main_AudioSource) return;
  const bool sideScene = name == scenes::kHomeYard || name == scenes::kHomeInner ||
                         name == scenes::kHomeAal || name == scenes::kYardAal;
  if (sideScene) {
    main_AudioSource->Stop();
  } else if (name == scenes::kGameplay) {
    // A save without this key reads as 0, so it counts as the opening and stays without music.
    if (world().store().GetInt("currentQuestIndex", 0) == 0) {
      main_AudioSource->Stop();
    } else {
      main_AudioSource->clip = mainMusic_Clip;
      main_AudioSource->Play();
    }
  }
}

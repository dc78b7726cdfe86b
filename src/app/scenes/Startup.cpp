#include "app/scenes/GameAudio.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "economy/AdsManager.h"
#include "flow/Core.h"
#include "platform/Image.h"
#include "platform/World.h"

void BuildStartup(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "startup");
  AddCamera(scene);
  engine::GameObject& logo = parts.Widget("logo", {1920, 1080});
  const content::SceneObject* layout = parts.Find("logo");
  logo.AddComponent<engine::Image>().sprite = layout ? layout->art : "";
  scene.CreateObject("core").AddComponent<Core>().logo = &logo;
  // Nothing opens the start-up scene again, so what must outlive every scene starts here.
  engine::GameObject& adverts = scene.CreateObject("adsManager");
  adverts.AddComponent<AdsManager>();
  scene.world().DontDestroyOnLoad(adverts);
  BuildGameAudio(parts);
}

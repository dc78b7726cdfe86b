/*
 * Builds the scene the game starts in: a camera, a full-screen logo handed to Core, and the
 * objects for adverts, audio and dialogue history. Texts and numbers come from the "startup"
 * layout through SceneParts.
 */
#include "app/scenes/GameAudio.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "dialogue/DialogueHistory.h"
#include "economy/AdsManager.h"
#include "economy/New_InGameAds.h"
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
  New_InGameAds& rewarded = adverts.AddComponent<New_InGameAds>();
  rewarded.rewarded_ZoneID = parts.Text("adsManager", "rewarded_ZoneID");
  // The component's own initial amount goes in as the fallback, so it must be read before being
  // overwritten.
  rewarded.rewardAmount =
      static_cast<int32_t>(parts.Number("adsManager", "rewardAmount", rewarded.rewardAmount));
  adverts.AddComponent<AdsManager>().rewardedAds = &rewarded;
  // Both advert components sit on this one object, so AdsManager's pointer to the rewarded one
  // stays valid across scene changes.
  scene.world().DontDestroyOnLoad(adverts);
  BuildGameAudio(parts);
  engine::GameObject& history = scene.CreateObject("dialogueHistory");
  history.AddComponent<DialogueHistory>();
  scene.world().DontDestroyOnLoad(history);
}

/*
 * Creates the town's two avatars, their quest arrows and the camera that follows them.
 * BuildTownFigures makes both avatars with one function, so their differences come from the layout
 * entry each name selects. The camera comes after them because CameraFollow is given both objects,
 * and the daylight last because it starts from the camera's own colours. town.joystick must be set
 * beforehand, as both avatars take it over.
 */
#include "app/scenes/GameplayTown.h"
#include "characters/FootstepPacer.h"
#include "characters/PlayerMovement.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "quests/QuestArrowController.h"
#include "scene/CameraFollow.h"
#include "scene/CameraObstacleRay.h"
#include "scene/InitialCameraSetup.h"
#include "scene/TownDaylight.h"

namespace {

PlayerMovement& BuildAvatar(const SceneParts& parts, std::string_view name,
                            const GameplayTown& town) {
  engine::GameObject& go = parts.Object(name);
  // Adds a body only where the object has none, so one that is already there is kept.
  if (!go.GetComponent<engine::Rigidbody>()) go.AddComponent<engine::Rigidbody>();
  PlayerMovement& player = go.AddComponent<PlayerMovement>();
  player.animator = &go.AddComponent<engine::Animator>();
  player.joystick = town.joystick;
  // Mind the names: walkSpeed and runSpeed take the layout's thresholds, 0.1 and 0.6 by default,
  // while the larger figures, 6 and 10, go to walk and run.
  player.walkSpeed = parts.Number(name, "walkThreshold", 0.1f);
  player.runSpeed = parts.Number(name, "runThreshold", 0.6f);
  player.startRunningAmount = parts.Number(name, "startRunningAmount", 0.6f);
  player.walk = parts.Number(name, "walk", 6);
  player.run = parts.Number(name, "run", 10);
  player.runWhileDialogue = parts.Number(name, "runWhileDialogue", 3);
  // Falls back on the run value just read, so it must stay below that line: a layout with run at 8
  // and no entry for this gives 8.
  player.defaultSpeedAfterWalking = parts.Number(name, "defaultSpeedAfterWalking", player.run);
  player.footsteps_AS = &go.AddComponent<engine::AudioSource>();
  if (const content::SceneObject* o = parts.Find(name); o && !o->clip.empty())
    player.footstepClip = go.world().resources().LoadAudioClip(o->clip);
  go.AddComponent<FootstepPacer>().player = &player;

  engine::GameObject& arrow = go.scene().CreateObject("questArrow", &go.transform());
  arrow.transform().SetLocalPosition({0, 3.2f, 0});  // above the head
  engine::Renderer& picture = arrow.AddComponent<engine::Renderer>();
  picture.art = "ui/quest_arrow";
  picture.pointer = true;
  QuestArrowController& controller = arrow.AddComponent<QuestArrowController>();
  // The controller sits on the very object it is given as questObj.
  controller.questObj = &arrow;
  controller.player = &go.transform();
  controller.rotationSpeed = parts.Number(name, "arrowTurnRate", 5);
  player.questArrowController = &controller;
  return player;
}

// The camera's own colours are the day's; each later hour names its first quest and its
// colours (an hour without colours is daylight again).
void BuildDaylight(const SceneParts& parts, engine::Camera& camera) {
  TownDaylight& daylight = camera.gameObject().AddComponent<TownDaylight>();
  const engine::Color sky = camera.backgroundColor, ambient = camera.ambientLight;
  // The first entry starts at quest 0 with the colours the camera already has; these also stand in
  // for any colour a later hour leaves out.
  daylight.lights.push_back({0, sky, ambient});
  for (const std::string hour : {"dusk", "night", "morning"}) {
    // The fallback of -1 marks an hour the layout does not mention, and the next line skips it.
    // The entries keep the order dusk, night, morning, whatever quest numbers they carry.
    const float from = parts.Number("camera", hour + "FromQuest", -1);
    if (from < 0) continue;
    daylight.lights.push_back({static_cast<int>(from),
                               parts.Colour("camera", hour + "Background", sky),
                               parts.Colour("camera", hour + "AmbientLight", ambient)});
  }
}

}  // namespace

void BuildTownFigures(const SceneParts& parts, GameplayTown& town) {
  town.player = &BuildAvatar(parts, "player", town);
  town.player_Fanoos = &BuildAvatar(parts, "player_Fanoos", town);
  engine::Camera& camera = AddCamera(parts.scene(), &parts);
  CameraFollow& follow = camera.gameObject().AddComponent<CameraFollow>();
  follow.playerNormal = &town.player->gameObject();
  follow.playerFanoos = &town.player_Fanoos->gameObject();
  // Passing the field's own value as the fallback keeps the component's default when the layout
  // says nothing.
  follow.smoothSpeed = parts.Number("camera", "smoothSpeed", follow.smoothSpeed);
  camera.gameObject().AddComponent<CameraObstacleRay>();
  camera.gameObject().AddComponent<InitialCameraSetup>().initialCamera = &camera;
  BuildDaylight(parts, camera);
  town.camera = &camera;
}

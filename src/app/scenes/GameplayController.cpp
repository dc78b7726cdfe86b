/*
 * Fills the town's GameManager in two steps that share the GameplayTown record.
 * BuildTownController creates the manager, stores it in the record and wires up sound, buttons and
 * scenery. BuildTownCovers later takes it from there and adds the pages that lie over everything,
 * so it must run second. The record's panels, player, camera and hints have to be filled in before
 * the first step.
 */
#include <utility>

#include "app/scenes/EndingPage.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/RtlText.h"
#include "platform/World.h"
#include "scene/InitialCameraSetup.h"

namespace {

// Adds a source to the named object and gives it a clip only if the layout names one; otherwise
// the source is returned without one being set.
engine::Ref<engine::AudioSource> Source(const SceneParts& parts, std::string_view name) {
  engine::GameObject& go = parts.Object(name);
  engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
  if (const content::SceneObject* o = parts.Find(name); o && !o->clip.empty())
    source.clip = go.world().resources().LoadAudioClip(o->clip);
  return &source;
}

void TakeAudio(const SceneParts& parts, GameManager& gm) {
  gm.main_AudioSource = Source(parts, "main_AudioSource");
  // Only this source is set to loop; the others keep the component's default.
  gm.main_AudioSource->loop = true;
  gm.situtational_AudioSource = Source(parts, "situtational_AudioSource");
  gm.ringing_AudioSource = Source(parts, "ringing_AudioSource");
  gm.tir_O_Takhte_AudioSource = Source(parts, "tir_O_Takhte_AudioSource");
  gm.acceptQuest_AudioSource = Source(parts, "acceptQuest_AudioSource");
}

void TakeHud(const SceneParts& parts, const GameplayTown& town, GameManager& gm) {
  engine::Transform* hud = &town.hud->transform();
  // The shop highlight is a glow behind the shop button, so it comes first. The shop button
  // stands over the sky, under the quest's title: lower down it hid the street's rings.
  gm.maghazeHighlight =
      &StyledPanel(parts, "maghazeHighlight", {340, 150}, {1650, 880}, hud, "ui/glow");
  engine::Button& goWork = LabelledButton(parts, "goWork_UIBtn", {300, 110}, {1650, 420}, hud);
  OnClick(goWork, gm, &GameManager::FadeAndReloadMarketScene);
  gm.goWork_UIBtn = &goWork.gameObject();
  engine::Button& goShop = LabelledButton(parts, "goShop_Btn", {300, 110}, {1650, 880}, hud);
  // The panel reference is copied now, so town.shopPanel must already be set; filling it in later
  // would not reach this button. It is tested at the tap, and an empty one makes the tap do
  // nothing.
  goShop.onClick.Subscribe([shop = town.shopPanel] {
    if (shop) shop->gameObject().SetActive(true);
  });
  gm.goShop_Btn = &goShop.gameObject();
  // The hints are taken by position, so the record needs at least three, in this order.
  gm.qotbTutorial = town.hints[0];
  gm.workTutorial = town.hints[1];
  gm.buyTutorial = town.hints[2];
}

void TakeScenery(const SceneParts& parts, GameManager& gm) {
  gm.graveFlower = &parts.Object("graveFlower");
  gm.flowerBucket = &parts.Object("flowerBucket");
  gm.closedGate = &parts.Object("closedGate");
  gm.openedGate = &parts.Object("openedGate");
  gm.shagerd = &parts.Object("shagerd");
  engine::GameObject& reza = parts.Object("reza");
  Vorra_CharacterBehaviour& behaviour = reza.AddComponent<Vorra_CharacterBehaviour>();
  behaviour.animator = &reza.AddComponent<engine::Animator>();
  // The second number is used when the layout gives none: 2 for speed, 6 for runSpeed and 4 for
  // betweenSpawnSpeed.
  behaviour.speed = parts.Number("reza", "speed", 2);
  behaviour.runSpeed = parts.Number("reza", "runSpeed", 6);
  behaviour.betweenSpawnSpeed = parts.Number("reza", "betweenSpawnSpeed", 4);
  gm.reza = &behaviour;
}

}  // namespace

// The hud and the camera are dereferenced without a test, so both must exist by now.
void BuildTownController(const SceneParts& parts, GameplayTown& town) {
  GameManager& gm = parts.scene().CreateObject("gameManager").AddComponent<GameManager>();
  town.controller = &gm;
  gm.shopPanel = town.shopPanel;
  gm.player = town.player;
  gm.player_Fanoos = town.player_Fanoos;
  gm.initialCameraSetup = town.camera->gameObject().GetComponent<InitialCameraSetup>();
  TakeAudio(parts, gm);
  TakeHud(parts, town, gm);
  TakeScenery(parts, gm);
}

// The covers are made last: the interface is drawn in creation order, and a black page must
// hide every button of the town, the journal's and the pause's included.
void BuildTownCovers(const SceneParts& parts, GameplayTown& town) {
  GameManager& gm = *town.controller;
  const engine::Color black = engine::Color::Black();
  gm.endGamePanel = &BuildEndingPage(parts);
  // Made after the ending page, so it can cover that too: 1920 by 1080 centred on (960, 540) fills
  // the whole area.
  gm.blackPage = &Panel(parts, "blackPage", {1920, 1080}, {960, 540}, black);
  gm.blackPage->SetActive(false);
  // Made after the black page so that the text is drawn on top of it.
  gm.afterWhileText_Object = &parts.Widget("afterWhileText_Object", {900, 120}, {960, 540});
  gm.afterWhileText_Object->AddComponent<engine::RtlText>().SetText(
      parts.Label("afterWhileText_Object"));
  gm.afterWhileText_Object->SetActive(false);
}

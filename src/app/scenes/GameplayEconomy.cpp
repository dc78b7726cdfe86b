/*
 * Builds the parts of the town that deal with coins: the way into the shop, the apprentice's
 * button and panel, the advert panels and the work place with its circles. BuildTownEconomy runs
 * the four steps, and each hands its widgets to the GameManager or to the component that answers
 * their clicks. The HUD, quest panel, hints, player, apprentice and controller in town must be set
 * before the call. The GameManager's goWork_UIBtn must be filled by then too, or the circles are
 * left out.
 */
#include "app/scenes/EconomyWidgets.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "characters/PlayerMovement.h"
#include "economy/BGAdsPanel.h"
#include "economy/CoinEffect.h"
#include "economy/GameplayManager.h"
#include "economy/Gameplay_Capacity.h"
#include "economy/Gameplay_Post.h"
#include "economy/Gameplay_TriggerPlace.h"
#include "economy/ShagerdCircle.h"
#include "economy/Shagerd_M.h"
#include "economy/ShopPart.h"
#include "economy/ShowAdsPurchase.h"
#include "flow/GameManager.h"
#include "flow/TextZoom.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/RtlText.h"
#include "platform/World.h"
#include "quests/GameplayArrowController.h"
#include "quests/HintAtPlace.h"
#include "quests/New_QuestPanel.h"

namespace {

using economy_widgets::Caption;
using economy_widgets::Picture;

// The handler outlives this call, so it holds a Ref and tests it at each click; once the Ref is
// empty, a click does nothing.
void HideOnClick(engine::Button& button, engine::GameObject& target) {
  button.onClick.Subscribe([ref = engine::Ref<engine::GameObject>(target)] {
    if (ref) ref->SetActive(false);
  });
}

// Finds or makes nothing beyond what parts.Object returns: the audio source is added to that
// object, and the caller gets a Ref to it.
engine::Ref<engine::AudioSource> Source(const SceneParts& parts, std::string_view name) {
  engine::GameObject& go = parts.Object(name);
  engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
  // The source is left without a clip when the layout lacks the object or names no clip, so an
  // empty name is not passed to the loader.
  if (const content::SceneObject* o = parts.Find(name); o && !o->clip.empty())
    source.clip = go.world().resources().LoadAudioClip(o->clip);
  return &source;
}

// The apprentice's zone, his button and his panel with the coins he offers.
void BuildApprentice(const SceneParts& parts, const GameplayTown& town, GameManager& gm) {
  Shagerd_M& apprentice = *town.apprentice;
  apprentice.SetOffers(parts.content().apprentice);
  // The apprentice's figure is optional here; the button and the panel are built whether or not it
  // is set.
  if (gm.shagerd) gm.shagerd->AddComponent<ShagerdCircle>();
  engine::Transform* hud = &town.hud->transform();
  engine::Button& button = LabelledButton(parts, "shagerdBtn_UI", {300, 110}, {260, 760}, hud);
  OnClick(button, apprentice, &Shagerd_M::OpenShagerdPanel);
  gm.shagerdBtn_UI = &button.gameObject();

  engine::GameObject& panel = ReadingPanel(parts, "shagerdActivePanel", {780, 460}, {960, 540});
  engine::Transform* at = &panel.transform();
  Caption(parts, "shagerdActivePanel_title", {740, 110}, {0, 150}, at, 34);
  Picture(parts, "shagerdActivePanel_coin", "economy/coin", {120, 120}, {130, 10}, at);
  engine::RtlText& offer =
      parts.Widget("collectedCoinText", {300, 180}, {-60, 10}, at).AddComponent<engine::RtlText>();
  offer.fontSize = 80;
  offer.alignment = engine::TextAlignment::Center;
  offer.SetText("0");
  gm.collectedCoinText = &offer;
  OnClick(LabelledButton(parts, "collectShagerdButton", {300, 100}, {170, -160}, at), apprentice,
          &Shagerd_M::CollectCoins);
  // This handler just deactivates the panel and calls nothing on the apprentice, unlike the
  // collect button, which goes through CollectCoins.
  HideOnClick(LabelledButton(parts, "closeShagerdButton", {300, 100}, {-170, -160}, at), panel);
  panel.SetActive(false);
  gm.shagerdActivePanel = &panel;
  // Nothing reads the town's own apprentice page; the shop's page is the one shown.
  gm.shagerdPanel = town.shopPanel ? town.shopPanel->shagerdPanel : nullptr;
}

// The incomplete-advert panel, the payment's coin effect and the quest panel's advert control.
// Adverts also come during dialogues, so their panels stand outside the HUD that hides then.
void BuildAdverts(const SceneParts& parts, const GameplayTown& town, GameManager& gm) {
  engine::GameObject& incomplete =
      ReadingPanel(parts, "adsPanel_Incomplete", {780, 400}, {960, 540});
  engine::Transform* at = &incomplete.transform();
  Caption(parts, "adsPanel_Incomplete_title", {740, 160}, {0, 80}, at, 36);
  engine::Button& again = LabelledButton(parts, "showAgainAdsButton", {300, 100}, {170, -120}, at);
  // The BGAdsPanel sits on the button's own object, inside the panel, so hiding the panel makes
  // the component's object inactive as well.
  OnClick(again, again.gameObject().AddComponent<BGAdsPanel>(), &BGAdsPanel::OnClickShowAgainAds);
  HideOnClick(LabelledButton(parts, "closeAdsPanelButton", {300, 100}, {-170, -120}, at),
              incomplete);
  incomplete.SetActive(false);
  gm.adsPanel_Incomplete = &incomplete;

  engine::GameObject& coin =
      Picture(parts, "adsCoin", "economy/coin_burst", {300, 300}, {960, 620}, nullptr);
  coin.AddComponent<CoinEffect>();
  coin.SetActive(false);
  gm.adsCoin = &coin;

  // As a child of the quest panel, the button shows and hides with it. It stands to the left of
  // the price column: its right edge is at -330 + 150 = -180, and the prices begin at 20 - 130 =
  // -110.
  engine::Transform* questPanel = &town.questPanel->transform();
  engine::Button& pay =
      LabelledButton(parts, "adsPurchaseButton", {300, 90}, {-330, -110}, questPanel);
  OnClick(pay, pay.gameObject().AddComponent<ShowAdsPurchase>(),
          &ShowAdsPurchase::ClickPurchaseAdsButton);
}

// The circles and their two controls hang under the go-to-work button: they are on screen
// while the avatar stands at the work place's post.
Gameplay_Capacity& BuildCircles(const SceneParts& parts, const GameplayTown& town,
                                GameManager& gm) {
  // The button is dereferenced here without a test; BuildWorkPlace makes the call only when it is
  // set.
  engine::GameObject& panel =
      StyledPanel(parts, "workPanel", {700, 210}, {-560, -230}, &gm.goWork_UIBtn->transform());
  engine::Transform* at = &panel.transform();
  TextZoom& zoom = panel.AddComponent<TextZoom>();
  // Repeats the panel's own position, so larger text grows it about its centre. Move the panel and
  // this has to move with it.
  zoom.origin = {-560, -230};
  zoom.parts = {&panel};
  Gameplay_Capacity& capacity = panel.AddComponent<Gameplay_Capacity>();
  // The cast drops any fraction, so 4.9 gives 4. Zero or a negative number builds no circles, and
  // fullCircles gets no entries.
  const int circles = static_cast<int>(parts.Number("workPlace", "circles", 5));
  // Five circles stand at (2 - i) * 110, that is 220, 110, 0, -110 and -220, so index 0 is the
  // rightmost. Dividing by 2.f keeps the half for an even count: four stand at 165, 55, -55 and
  // -165.
  for (int i = 0; i < circles; ++i) {
    // Emptied from the right, the way the row reads.
    const engine::Vector2 place{((circles - 1) / 2.f - static_cast<float>(i)) * 110, 45};
    const std::string n = std::to_string(i);
    Picture(parts, "emptyCircle_" + n, "economy/circle_empty", {90, 90}, place, at);
    // Made after the empty circle at the same place, so it is drawn over it. Showing or hiding the
    // full one is enough to change what the player sees, and the empty one can stay on.
    engine::GameObject& full =
        Picture(parts, "fullCircle_" + n, "economy/circle_full", {90, 90}, place, at);
    full.SetActive(false);
    // The list therefore runs from right to left, and code that walks it from the front meets the
    // rightmost circle first.
    capacity.fullCircles.push_back(&full);
  }
  engine::Button& refresh =
      LabelledButton(parts, "refreshCirclesButton", {320, 80}, {170, -55}, at);
  OnClick(refresh, capacity, &Gameplay_Capacity::RefreshCircles);
  // At the post with no order in hand, the work hint names the button that takes one.
  if (HintAtPlace* hint = town.hints[1] ? town.hints[1]->GetComponent<HintAtPlace>() : nullptr)
    hint->pressNow = [button = engine::Ref<engine::GameObject>(refresh.gameObject()),
                      circles = engine::Ref<Gameplay_Capacity>(capacity)] {
      // activeInHierarchy also needs the parents to be active, so this is false while the
      // go-to-work button is hidden. Both Refs are tested because the hint may ask long after this
      // function has returned.
      const bool here =
          button && button->activeInHierarchy() && circles && circles->AreAllObjectsInactive();
      // Null means there is no button to name at the moment, as in the compass hint's function in
      // BuildHints.
      return here ? button.get() : nullptr;
    };
  OnClick(LabelledButton(parts, "deliverCircleButton", {320, 80}, {-170, -55}, at), capacity,
          &Gameplay_Capacity::DisappearFulls);
  engine::GameObject& coins =
      Picture(parts, "workCoins", "economy/coin_burst", {160, 160}, {0, 200}, at);
  Caption(parts, "workCoins_text", {160, 60}, {0, -70}, &coins.transform(), 40);
  capacity.coins = &coins;
  engine::GameObject& notice =
      StyledPanel(parts, "emptyOrderPanel", {600, 120}, {0, 200}, at, "ui/hint");
  Caption(parts, "emptyOrderPanel_text", {580, 100}, {0, 0}, &notice.transform(), 32).color = {
      0.09f, 0.13f, 0.24f, 1};
  capacity.emptyOrderPanel = &notice;
  if (const content::SceneObject* o = parts.Find("workPlace"))
    if (const auto it = o->dialogues.find("betweenGameplayDialogues"); it != o->dialogues.end())
      capacity.betweenGameplayDialogues = it->second;
  return capacity;
}

// Describes an object without making one in the scene: the lambda is stored with the name and fits
// out whatever object it is later given. The box of 3 units a side reaches 1.5 units each way from
// its centre.
engine::Prefab WorkTriggerTemplate() {
  return {"gameplayTrigger", [](engine::GameObject& go) {
            go.tag = "DeliveryPoint";
            engine::BoxCollider& box = go.AddComponent<engine::BoxCollider>();
            box.size = {3, 3, 3};
            box.isTrigger = true;
            go.AddComponent<Gameplay_TriggerPlace>();
          }};
}

// Gathers the sounds, the delivery points, the post and the circles into one GameplayManager, then
// hangs the work arrow on the player.
void BuildWorkPlace(const SceneParts& parts, const GameplayTown& town, GameManager& gm) {
  engine::Scene& scene = parts.scene();
  GameplayManager& work = scene.CreateObject("gameplayManager").AddComponent<GameplayManager>();
  work.Fill_AS = Source(parts, "Fill_AS");
  work.Empty_AS = Source(parts, "Empty_AS");
  work.Coin_AS = Source(parts, "Coin_AS");
  work.gameplayTriggerTemplate = WorkTriggerTemplate();
  const content::SceneObject* place = parts.Find("workPlace");
  const std::vector<engine::Vector3>* points = place ? place->Points("triggerGameplay") : nullptr;
  // points is null when the layout has no "workPlace" or that object has no such list, so it is
  // tested ahead of size() on every pass.
  for (size_t i = 0; points && i < points->size(); ++i) {
    engine::GameObject& point = scene.CreateObject("triggerGameplay_" + std::to_string(i));
    point.transform().SetPosition((*points)[i]);
    work.triggerGameplay.push_back(&point.transform());
  }
  // front() on an empty vector is undefined, hence the test. With points present, the last trigger
  // starts out as the first of them.
  if (!work.triggerGameplay.empty()) work.lastGameplayTrigger = work.triggerGameplay.front();
  engine::GameObject& post = parts.Object("workPost");
  post.AddComponent<Gameplay_Post>();
  work.post = &post.transform();
  // Without the button there is nothing to hang the circles on, and gameplayCapacity keeps its
  // initial value.
  if (gm.goWork_UIBtn) work.gameplayCapacity = &BuildCircles(parts, town, gm);

  // The work-place arrow lies on the ground by the avatar's feet, below the quest arrow over
  // his head.
  engine::GameObject& arrow = scene.CreateObject("workArrow", &town.player->transform());
  arrow.transform().SetLocalPosition({0, 0.2f, 0});
  engine::Renderer& picture = arrow.AddComponent<engine::Renderer>();
  picture.art = "economy/work_arrow";
  picture.pointer = true;
  GameplayArrowController& controller = arrow.AddComponent<GameplayArrowController>();
  controller.player = &town.player->transform();
  controller.picture = &picture;
  // Index 3 is "workArrowTutorial" in the list of names in BuildHints, as index 1 above is
  // "workTutorial". Reordering that list would give these components the wrong hints.
  controller.hint = town.hints[3];
  controller.rotationSpeed = parts.Number("workPlace", "arrowTurnRate", 5);
}

// The town's shop button opens the shop on its page of ways to earn coins.
void OpenShopOnEarningPage(const GameManager& gm, const engine::Ref<ShopPart>& shop) {
  // Both the object and its Button component may be absent; then nothing is subscribed.
  engine::Button* button = gm.goShop_Btn ? gm.goShop_Btn->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // shop is a reference parameter, but the capture makes a copy of the Ref, so the handler does
  // not depend on the caller's variable.
  button->onClick.Subscribe([shop] {
    if (!shop) return;
    // The apprentice's page is put away before the shop opens, so it is not left showing from an
    // earlier visit.
    if (shop->shagerdPanel) shop->shagerdPanel->SetActive(false);
    shop->OpenShopPanel();
  });
}

}  // namespace

// The shop panel may be missing: the shop button's handler tests it at each click, and
// BuildApprentice then stores a null page.
void BuildTownEconomy(const SceneParts& parts, GameplayTown& town) {
  GameManager& gm = *town.controller;
  OpenShopOnEarningPage(gm, town.shopPanel);
  BuildApprentice(parts, town, gm);
  BuildAdverts(parts, town, gm);
  BuildWorkPlace(parts, town, gm);
}

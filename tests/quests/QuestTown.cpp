/*
 * Builds a miniature town in memory and drives it with simulated input, so that quest tests can
 * play a story and read the results. The constructor fills `story` and registers a builder for
 * each scene; Open then writes the saved progress and loads the gameplay scene, which Build
 * assembles and wires. From there the walking, tapping and pressing helpers advance the game,
 * while the query helpers read the store or the live singletons. Quests and dialogue assets are
 * handed out as pointers, so `story` must not be resized once the town is open.
 */
#include "quests/QuestTown.h"

#include <string>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "economy/AdsManager.h"
#include "economy/CoinManager.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/RtlText.h"
#include "platform/SphereCollider.h"
#include "platform/Text.h"
#include "quests/New_DialogueTrigger.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "quests/QuestArrowController.h"
#include "quests/Quest_TriggerPlace.h"
#include "scene/InitialCameraSetup.h"

namespace {

// The object is already inactive when a caller adds components to it, so what is built on it
// starts out of sight.
engine::GameObject& Hidden(engine::Scene& scene, std::string name) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.SetActive(false);
  return object;
}

// The name labels both the object and the clip, so it is copied for the object first and moved
// into the clip afterwards. The clip length matters to tests that wait for a sound to end.
engine::AudioSource& Source(engine::Scene& scene, std::string name, double clipSeconds) {
  engine::AudioSource& source = scene.CreateObject(name).AddComponent<engine::AudioSource>();
  source.clip = engine::MakeClip(std::move(name), clipSeconds);
  return source;
}

// The handler holds a Ref, which turns false once its target is destroyed, so a press after the
// panel is gone does nothing.
engine::Button& QuestButton(engine::Scene& scene, std::string name, New_QuestPanel& panel) {
  engine::Button& button = Hidden(scene, std::move(name)).AddComponent<engine::Button>();
  button.onClick.Subscribe([target = engine::Ref<New_QuestPanel>(panel)] {
    if (target) target->OpenInfoPanel();
  });
  return button;
}

PlayerMovement& Avatar(engine::Scene& scene, std::string name, engine::FloatingJoystick& stick) {
  engine::GameObject& body = scene.CreateObject(std::move(name));
  // The tag comes from Quest_TriggerPlace itself, so the two cannot drift apart.
  body.tag = Quest_TriggerPlace::kPlayerTag;
  body.AddComponent<engine::Rigidbody>();
  body.AddComponent<engine::SphereCollider>().radius = 0.5f;
  PlayerMovement& avatar = body.AddComponent<PlayerMovement>();
  avatar.animator = &body.AddComponent<engine::Animator>();
  avatar.joystick = &stick;
  avatar.walkSpeed = 0.1f;
  avatar.runSpeed = 0.8f;
  avatar.startRunningAmount = 0.6f;
  avatar.walk = 4;
  avatar.run = 8;
  // Differs from `run`, 2 against 8, so a test can tell from `run` alone that the dialogue speed
  // has been swapped in.
  avatar.runWhileDialogue = 2;
  avatar.defaultSpeedAfterWalking = 8;
  engine::GameObject& arrow = scene.CreateObject("QuestArrow", &body.transform());
  QuestArrowController& pointer = arrow.AddComponent<QuestArrowController>();
  pointer.questObj = &scene.CreateObject("ArrowModel", &arrow.transform());
  pointer.player = &body.transform();
  pointer.rotationSpeed = 5;
  avatar.questArrowController = &pointer;
  return avatar;
}

// The manager gets a recipe, not an object: the lambda turns a bare object into a quest place. The
// box is a trigger, so the player can walk into it instead of being stopped by it.
engine::Prefab QuestPlaceTemplate() {
  return {"QuestPlace", [](engine::GameObject& place) {
            auto& volume = place.AddComponent<engine::BoxCollider>();
            volume.isTrigger = true;
            volume.size = {2, 2, 2};
            place.AddComponent<Quest_TriggerPlace>();
          }};
}

}  // namespace

QuestTown::QuestTown() {
  story.resize(kQuests);
  // The quests start from the same plain data, so a test sets just the fields it is about. Each
  // takes two new dialogue assets: quest 0 gets "dialogue 1" and "dialogue 2", quest 9 gets
  // "dialogue 19" and "dialogue 20".
  for (int i = 0; i < kQuests; ++i) {
    New_QuestData& quest = story[i];
    quest.questActivateButton = QuestType::Enter;
    quest.questName = "quest " + std::to_string(i);
    quest.questInfoPanel = "about quest " + std::to_string(i);
    quest.coinRequirement = 100;
    quest.coinAfter_ADS = 50;
    quest.questPos = kQuestPlace;
    quest.beforeBuyDialogues = Dialogue();
    quest.afterBuyDialogues = Dialogue();
  }
  // Capturing `this` lets the builder see the story as it stands when the scene loads, including
  // edits made after construction. It also ties the scene to this address, so a QuestTown must not
  // be moved.
  game.world.RegisterScene(std::string(scenes::kGameplay),
                           [this](engine::Scene& scene) { Build(scene); });
  // A side scene needs a single object, since tests ask just whether it is loaded. The name is
  // captured by value because the loop variable is gone by the time the builder runs.
  for (std::string_view side :
       {scenes::kMenu, scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal, scenes::kHomeAal})
    game.world.RegisterScene(
        std::string(side), [side](engine::Scene& scene) { scene.CreateObject(std::string(side)); });
}

// Adding to the end of a deque leaves references to earlier elements valid; a vector could move
// them and break the pointers already stored in quests. The id is taken after the append, so
// numbering starts at 1.
DialogueList QuestTown::Dialogue(int lines) {
  Vorra_DialogueData& asset = dialogues_.emplace_back();
  asset.id = "dialogue " + std::to_string(dialogues_.size());
  for (int line = 0; line < lines; ++line) {
    DialogueDetails& detail = asset.dialogueDetails.emplace_back();
    detail.dialogueText = asset.id + " line " + std::to_string(line);
  }
  return {&asset};
}

// The save is written before the scene loads, so that the town starts from it. The two steps let
// the new scene start before the test acts.
void QuestTown::Open(int currentIndex, int previousIndex, int startCoins) {
  engine::Store& store = game.store;
  store.SetInt("currentQuestIndex", currentIndex);
  store.SetInt("previousQuestIndex", previousIndex);
  store.SetInt("Coins", startCoins);
  store.SetInt("IsFirstTime", 1);
  game.world.LoadScene(scenes::kGameplay);
  game.Step(2);
}

// Objects are created before others are pointed at them: the joystick comes before the avatars,
// and the avatars before the GameManager.
void QuestTown::Build(engine::Scene& scene) {
  CoinManager& coinManager = scene.CreateObject("Coins").AddComponent<CoinManager>();
  coinManager._coinText = &scene.CreateObject("CoinText").AddComponent<engine::Text>();
  scene.CreateObject("Adverts").AddComponent<AdsManager>();

  Vorra_DialogueManager& talk =
      scene.CreateObject("Dialogue").AddComponent<Vorra_DialogueManager>();
  talk.animator = &scene.CreateObject("DialogueBox").AddComponent<engine::Animator>();
  talk.animator_UI = &scene.CreateObject("HUD").AddComponent<engine::Animator>();
  talk.bg_dialogue = &Hidden(scene, "DialogueBackdrop").AddComponent<engine::Image>();
  talk.characterHolder = &scene.CreateObject("PortraitArea");
  talk.dialoguePlace = &scene.CreateObject("DialogueText").AddComponent<engine::RtlText>();
  engine::GameObject& portraitFrame = scene.CreateObject("PortraitFrame");
  portraitFrame.AddComponent<engine::RectTransform>();
  engine::GameObject& portrait = scene.CreateObject("Portrait", &portraitFrame.transform());
  portrait.AddComponent<engine::RectTransform>();
  talk.skeletonGraphic = &portrait.AddComponent<engine::Portrait>();
  talk.leftPos = &scene.CreateObject("Left").AddComponent<engine::RectTransform>();
  talk.rightPos = &scene.CreateObject("Right").AddComponent<engine::RectTransform>();
  talk.dialogue_AudioSource = &scene.CreateObject("Voice").AddComponent<engine::AudioSource>();

  Vorra_DialogueTriggerManager& triggers =
      scene.CreateObject("DialogueTriggers").AddComponent<Vorra_DialogueTriggerManager>();
  // Trigger k takes place k and is appended at position k, which keeps trigger(k),
  // kTriggerPlaces[k] and kTriggerKeys[k] in step.
  for (int k = 0; k < kTriggers; ++k) {
    engine::GameObject& place = Hidden(scene, "DialogueTrigger " + std::to_string(k));
    place.transform().SetPosition(kTriggerPlaces[k]);
    auto& volume = place.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {2, 2, 2};
    New_DialogueTrigger& trigger = place.AddComponent<New_DialogueTrigger>();
    trigger.triggerDialogues = Dialogue();
    triggers.dialogueTriggers.emplace_back(trigger);
  }

  engine::FloatingJoystick& stick =
      scene.CreateObject("Joystick").AddComponent<engine::FloatingJoystick>();
  PlayerMovement& player = Avatar(scene, "Player", stick);
  PlayerMovement& lantern = Avatar(scene, "Player_Fanoos", stick);
  lantern.gameObject().SetActive(false);

  Vorra_CharacterManager& cast =
      scene.CreateObject("Characters").AddComponent<Vorra_CharacterManager>();
  cast.playerTransform = &player.gameObject();
  cast.distanceToRemove = 1000;

  GameManager& town = scene.CreateObject("GameManager").AddComponent<GameManager>();
  town.player = &player;
  town.player_Fanoos = &lantern;
  engine::GameObject& cameras = scene.CreateObject("Cameras");
  town.initialCameraSetup = &cameras.AddComponent<InitialCameraSetup>();
  town.initialCameraSetup->initialCamera =
      &scene.CreateObject("TownCamera").AddComponent<engine::Camera>();
  town.shopPanel = &scene.CreateObject("ShopPanel").AddComponent<ShopPart>();
  town.main_AudioSource = &Source(scene, "main music", 60);
  town.situtational_AudioSource = &Source(scene, "situational music", 30);
  town.ringing_AudioSource = &Source(scene, "ringing", kRingSeconds);
  town.tir_O_Takhte_AudioSource = &Source(scene, "tir o takhte", 2);
  town.acceptQuest_AudioSource = &Source(scene, "accept", 1);
  using TownObject = engine::Ref<engine::GameObject> GameManager::*;
  // Pointers to members let one loop give each field its own hidden object, so the black page and
  // the caption read as not shown until the game switches them on. The objects share one name and
  // can be told apart just through the fields.
  for (TownObject field :
       {&GameManager::blackPage, &GameManager::afterWhileText_Object, &GameManager::endGamePanel,
        &GameManager::goWork_UIBtn, &GameManager::maghazeHighlight, &GameManager::goShop_Btn,
        &GameManager::qotbTutorial, &GameManager::workTutorial, &GameManager::buyTutorial,
        &GameManager::adsPanel_Incomplete, &GameManager::adsCoin, &GameManager::graveFlower,
        &GameManager::flowerBucket, &GameManager::closedGate, &GameManager::openedGate,
        &GameManager::shagerd, &GameManager::shagerdBtn_UI, &GameManager::shagerdActivePanel,
        &GameManager::shagerdPanel})
    town.*field = &Hidden(scene, "town object");
  engine::GameObject& reza = scene.CreateObject("reza");
  // Unlike the objects above, this one starts active, so a test can see it switched off and on
  // again.
  town.reza = &reza.AddComponent<Vorra_CharacterBehaviour>();

  engine::GameObject& panelObject = Hidden(scene, "QuestPanel");
  New_QuestPanel& panel = panelObject.AddComponent<New_QuestPanel>();
  panel.questSprite = &scene.CreateObject("QuestPicture").AddComponent<engine::Image>();
  panel.coinRequirementText = &scene.CreateObject("Price").AddComponent<engine::RtlText>();
  panel.coinRequirementText_Ads = &scene.CreateObject("AdPrice").AddComponent<engine::RtlText>();
  panel.questInfoText = &scene.CreateObject("About").AddComponent<engine::RtlText>();

  New_QuestManager& manager = scene.CreateObject("Quests").AddComponent<New_QuestManager>();
  manager.questPanel = &panel;
  manager.EnterBtn = &QuestButton(scene, "EnterBtn", panel);
  manager.BuyBtn = &QuestButton(scene, "BuyBtn", panel);
  manager.Investigate_Btn = &QuestButton(scene, "Investigate_Btn", panel);
  manager.Speak_Btn = &QuestButton(scene, "Speak_Btn", panel);
  manager.questTriggerTemplate = QuestPlaceTemplate();
  manager.currentQuestText = &scene.CreateObject("QuestLabel").AddComponent<engine::RtlText>();
  // Index i in the manager is index i in `story`. The manager gets addresses, so editing a quest
  // in place takes effect even after Open. The loop variable must be a reference, or the address
  // stored would be that of a short-lived copy.
  for (const New_QuestData& quest : story) manager.quests.push_back(&quest);

  engine::GameObject& accept = scene.CreateObject("Accept", &panelObject.transform());
  // The button is a child of the panel, so it is active in the hierarchy just while the panel is.
  // The member is null until the first build.
  acceptButton = &accept.AddComponent<engine::Button>();
  acceptButton->onClick.Subscribe([] {
    if (New_QuestManager::Instance) New_QuestManager::Instance->AcceptQuest();
  });
}

// `until` is tested before each step, so a condition that already holds ends the loop without
// moving. The result is read before the last step, which lets the game see the released key.
bool QuestTown::Walk(engine::Key key, const std::function<bool()>& until, double seconds) {
  engine::Input& input = game.world.input();
  input.SetKey(key, true);
  for (double t = 0; t < seconds && !until(); t += TestWorld::kFrame) game.Step();
  input.SetKey(key, false);
  const bool reached = until();
  game.Step();
  return reached;
}

// The condition never holds, so the key stays down for the full time and Walk's result says
// nothing.
void QuestTown::Hold(engine::Key key, double seconds) {
  Walk(
      key, [] { return false; }, seconds);
}

// Arrival is judged by a quest button coming on screen, not by position.
bool QuestTown::WalkIntoQuestPlace() {
  return Walk(engine::Key::Right, [this] { return ShownQuestButton() != nullptr; });
}

// With no dialogue open it returns true without a tap, so a test that needs one to have played
// must check for it first.
bool QuestTown::TapThroughDialogue(int maxTaps) {
  for (int tap = 0; tap < maxTaps && DialogueOpen(); ++tap) game.Tap();
  return !DialogueOpen();
}

// Activity is judged in the hierarchy, so a button under an inactive parent does not count. If
// several were active, the first in this order would be returned.
engine::Button* QuestTown::ShownQuestButton() const {
  const New_QuestManager& manager = quests();
  for (const auto* button :
       {&manager.EnterBtn, &manager.BuyBtn, &manager.Investigate_Btn, &manager.Speak_Btn})
    if (*button && (*button)->gameObject().activeInHierarchy()) return button->get();
  return nullptr;
}

bool QuestTown::PressQuestButton() {
  engine::Button* button = ShownQuestButton();
  return button && button->Press();
}

bool QuestTown::Accept() {
  return acceptButton->Press();
}

// This getter and the next three read the store, so tests see progress as saved, not as held by a
// component. The default of -1 for the previous quest matches what Open(0) writes.
int QuestTown::current() const {
  return game.store.GetInt("currentQuestIndex", 0);
}
int QuestTown::previous() const {
  return game.store.GetInt("previousQuestIndex", -1);
}
int QuestTown::coins() const {
  return game.store.GetInt("Coins", 0);
}
int QuestTown::triggerIndex() const {
  return game.store.GetInt("currentTriggerIndex", 0);
}

bool QuestTown::SceneLoaded(std::string_view name) const {
  return game.world.FindScene(name) != nullptr;
}

bool QuestTown::LogHas(std::string_view line) const {
  return game.log.Contains(line);
}

bool QuestTown::DialogueOpen() const {
  return dialogue().isDialogueActive;
}

// The singleton is looked up on each call, so these accessors follow a town that has been loaded
// again. Open must have run first.
GameManager& QuestTown::town() const {
  return *GameManager::Instance;
}
New_QuestManager& QuestTown::quests() const {
  return *New_QuestManager::Instance;
}
Vorra_DialogueManager& QuestTown::dialogue() const {
  return *Vorra_DialogueManager::Instance;
}
PlayerMovement& QuestTown::avatar() const {
  return *town().player;
}

// k runs from 0 to kTriggers - 1; at() throws for other values.
New_DialogueTrigger& QuestTown::trigger(int k) const {
  return *Vorra_DialogueTriggerManager::Instance->dialogueTriggers.at(k);
}

// Null counts as not shown. Unlike ShownQuestButton, this tests the object's own flag and ignores
// its parents.
bool QuestTown::Shown(const engine::GameObject* object) const {
  return object && object->activeSelf();
}

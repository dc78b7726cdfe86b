/*
 * Sets up the town from the current quest index and leads out of it to the side scenes, the menu
 * or the market. Awake puts the shared objects in a default state, and Start then corrects it for
 * the quest reached. Delayed scene changes run as sequences, and side scenes are loaded on top of
 * the town instead of replacing it. Scene objects may be absent, so they are checked before use.
 */
#include "flow/GameManager.h"

#include "characters/HomeSceneCharacterDisabler.h"
#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/YardSceneCharacterDisabler.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/Shagerd_M.h"
#include "economy/ShopPart.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestArrowController.h"
#include "scene/InitialCameraSetup.h"

GameManager* GameManager::Instance = nullptr;

namespace {

// Without a quest manager both the index and the count are 0, so Start sees a game at its first
// quest that also has no quest left to point at.
int32_t QuestIndex() {
  return New_QuestManager::Instance ? New_QuestManager::Instance->currentQuestIndex() : 0;
}

int32_t QuestCount() {
  return New_QuestManager::Instance
             ? static_cast<int32_t>(New_QuestManager::Instance->quests.size())
             : 0;
}

const New_QuestData* CurrentQuest() {
  return New_QuestManager::Instance ? New_QuestManager::Instance->currentQuest : nullptr;
}

// A missing source or clip counts as 0 seconds, so the black-page sequences ask for no delay.
double ClipSeconds(const engine::Ref<engine::AudioSource>& source) {
  return source && source->clip ? source->clip->length : 0;
}

}  // namespace

void GameManager::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameManager::Awake() {
  Instance = this;
  if (Shagerd_M::Instance) Shagerd_M::Instance->LoadShagerdData();
  SetShown(graveFlower, false);
  SetShown(flowerBucket, true);
  SetShown(goWork_UIBtn, false);
  if (reza) reza->gameObject().SetActive(false);
  SetShown(shagerdBtn_UI, false);
  SetShown(shagerd, false);
}

void GameManager::OnDestroy() {
  // Cleared only if it still points here, so a manager that has already taken over keeps its
  // place.
  if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
  // Indices start at 0, so an index equal to the count means that every quest is done and the
  // arrow has no target.
  if (QuestIndex() >= QuestCount() && player && player->questArrowController)
    SetShown(player->questArrowController->questObj, false);
  if (QuestIndex() > 4) SetShown(shagerd, true);
  // One flag drives both gates, so they never show together: at index 38 the closed one stands,
  // from 39 on the open one.
  const bool gateOpen = QuestIndex() > 38;
  SetShown(closedGate, !gateOpen);
  SetShown(openedGate, gateOpen);
  if (QuestIndex() > 40) {
    if (player) player->gameObject().SetActive(false);
    if (player_Fanoos) player_Fanoos->gameObject().SetActive(true);
  }
  // Index 0 is a new game. The callback handed to the opening dialogue moves the index on to 1
  // before StartQuest, so the quest started is the one after the opening.
  if (QuestIndex() == 0 && Vorra_DialogueManager::Instance) {
    Vorra_DialogueManager* dialogue = Vorra_DialogueManager::Instance;
    dialogue->StartDialogue(dialogue->firstDialogue, [] {
      New_QuestManager* quests = New_QuestManager::Instance;
      if (!quests) return;
      quests->SetCurrentQuestIndex(engine::AddSaturated(quests->currentQuestIndex(), 1));
      quests->StartQuest();
    });
  }
  if (shopPanel) shopPanel->gameObject().SetActive(false);
  // The spawn point comes from the current quest, so placing the avatar is tied to a quest start.
  if (New_QuestManager::Instance)
    New_QuestManager::Instance->OnQuestStarted.Subscribe([self = engine::Ref<GameManager>(this)] {
      if (self) self->PlayerSpawnStatus();
    });
}

void GameManager::PlayerSpawnStatus() {
  const New_QuestData* quest = CurrentQuest();
  // With no quest or avatar the flag stays false, so the next quest start tries again. Once it is
  // set, later quest starts no longer move the avatar.
  if (isPlayerSpawned || !quest || !player) return;
  player->transform().SetPosition(quest->questSpawnPoint);
  player->transform().SetRotation(quest->questSpawnPoint_playerRotation);
  isPlayerSpawned = true;
}

void GameManager::DisablePlayerControl() {
  if (!player) return;
  if (player->joystick) player->joystick->gameObject().SetActive(false);
  // Movement is forbidden before the motion under way is stopped.
  player->canMove = false;
  player->StopMovement();
}

// --- side scenes ---------------------------------------------------------------------------

void GameManager::Load_YardScene() {
  StartSequence(LoadSideScene(scenes::kHomeYard, &GameManager::Yard_DisableCharacter));
}

void GameManager::Load_HomeInnerScene() {
  StartSequence(LoadSideScene(scenes::kHomeInner, &GameManager::Home_DisableCharacter));
}

void GameManager::Load_AAlHomeScene() {
  // The two haunted-house scenes lift the black page once loaded, where the yard and home scenes
  // disable the quest's characters.
  StartSequence(LoadSideScene(scenes::kYardAal, &GameManager::HideBlackPage));
}

void GameManager::Load_AAlInnerHomeScene() {
  StartSequence(LoadSideScene(scenes::kHomeAal, &GameManager::HideBlackPage));
}

bool GameManager::SideSceneOpen() const {
  for (const std::string_view name :
       {scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal, scenes::kHomeAal})
    if (world().FindScene(name)) return true;
  return false;
}

engine::Sequence GameManager::LoadSideScene(std::string_view name,
                                            void (GameManager::*followUp)()) {
  // The name is only a view, so callers must pass text that stays alive, as the scene constants
  // do.
  const engine::AsyncOperation loading = world().LoadSceneAdditive(name);
  // Named first: g++ 12 destroys a temporary predicate of a co_await twice.
  const auto loaded = [loading] { return loading.isDone(); };
  co_await engine::WaitUntil(loaded);
  (this->*followUp)();
  // Switched off last, which keeps the town's camera on while the side scene is still loading.
  if (initialCameraSetup && initialCameraSetup->initialCamera)
    initialCameraSetup->initialCamera->gameObject().SetActive(false);
}

void GameManager::HideBlackPage() {
  SetShown(blackPage, false);
}

void GameManager::Home_DisableCharacter() {
  // Home and yard have separate character lists in the quest. Without a quest or a disabler no
  // character is touched.
  const New_QuestData* quest = CurrentQuest();
  if (quest && HomeSceneCharacterDisabler::Instance)
    HomeSceneCharacterDisabler::Instance->DisableCharactersFromIndices(
        quest->home_DisabledCharacterIndex);
}

void GameManager::Yard_DisableCharacter() {
  const New_QuestData* quest = CurrentQuest();
  if (quest && YardSceneCharacterDisabler::Instance)
    YardSceneCharacterDisabler::Instance->DisableCharactersFromIndices(
        quest->yard_DisabledCharacterIndex);
}

// --- leaving the town ----------------------------------------------------------------------

void GameManager::LoadMainMenu() {
  StartSequence(LoadMenu());
}

engine::Sequence GameManager::LoadMenu() {
  // This wait is what sets the exit apart from LoadMenu_Pause, which leaves at once.
  co_await engine::Wait(kMenuDelaySeconds);
  world().LoadScene(scenes::kMenu);
}

void GameManager::LoadMenu_Pause() {
  // Put back to 1 before leaving, so a time scale changed for a pause does not stay in force.
  world().SetTimeScale(1);
  world().LoadScene(scenes::kMenu);
}

// Going to work completes the quest that sends the player there, and no other: the post's
// button shows from the grocer's quests on, and a visit made then must neither skip a quest
// nor use up the departure that quest 4 waits for. A game saved with the departure already
// used before quest 4 would be stuck there, so at quest 4 the flag does not hold it back.
void GameManager::FadeAndReloadMarketScene() {
  engine::Store& store = world().store();
  if (New_QuestManager* quests = New_QuestManager::Instance;
      quests && quests->currentQuestIndex() == kMarketQuestIndex) {
    quests->SetCurrentQuestIndex(kMarketQuestIndex + 1);
    store.SetInt("MarketLoadedBefore", 1);
    // Flushed before the black page and its three-second wait, so closing the game during the wait
    // does not lose the departure.
    store.Flush();
  }
  // The manager is passed as a parameter, not captured. A coroutine copies its parameters into its
  // own frame, but captures stay in the lambda object, a temporary that is gone when the sequence
  // resumes after the wait.
  StartSequence([](GameManager* self) -> engine::Sequence {
    self->SetShown(self->blackPage, true);
    co_await engine::Wait(kMarketDelaySeconds);
    self->world().LoadScene(scenes::kMarket);
  }(this));
}

// --- black-page sounds ---------------------------------------------------------------------

engine::Sequence GameManager::AfterBuyBlackPageSound() {
  const New_QuestData* quest = CurrentQuest();
  // A quest without after-buy dialogues passes an empty list, so the call and its callback are the
  // same in both cases.
  if (Vorra_DialogueManager::Instance && quest)
    Vorra_DialogueManager::Instance->StartDialogue(
        quest->afterBuyDialogues.value_or(DialogueList{}), [self = engine::Ref<GameManager>(this)] {
          if (!self) return;
          self->SetShown(self->blackPage, true);
          if (self->tir_O_Takhte_AudioSource) self->tir_O_Takhte_AudioSource->Play();
        });
  co_await engine::Wait(ClipSeconds(tir_O_Takhte_AudioSource));
  HideBlackPage();
  Load_AAlHomeScene();
}

engine::Sequence GameManager::InteriorBlackPageSound() {
  // The page goes up before the sound starts, and the sequence ends after the clip's length.
  SetShown(blackPage, true);
  if (tir_O_Takhte_AudioSource) tir_O_Takhte_AudioSource->Play();
  co_await engine::Wait(ClipSeconds(tir_O_Takhte_AudioSource));
}

#include "economy/Gameplay_Capacity.h"

#include "characters/PlayerMovement.h"
#include "economy/CoinManager.h"
#include "economy/GameplayManager.h"
#include "flow/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestArrowController.h"
#include "quests/TownControls.h"

namespace {

constexpr int32_t kWorkTutorialQuest = 2;
constexpr int32_t kFirstWorkQuest = 3;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetQuestArrowShown(bool shown) {
  const GameManager* town = GameManager::Instance;
  if (town && town->player && town->player->questArrowController)
    SetShown(town->player->questArrowController->questObj, shown);
}

void Play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

void Gameplay_Capacity::Start() {
  SetShown(coins, false);
  SetShown(emptyOrderPanel, false);
  const engine::Store& store = world().store();
  dialogueTriggered = store.HasKey(dialogueTriggeredKey) && store.GetInt(dialogueTriggeredKey) == 1;
}

// The index is tested for the arrow before the refill of quest 2 moves it on.
void Gameplay_Capacity::RefreshCircles() {
  currentIndex = 0;
  New_QuestManager* quests = New_QuestManager::Instance;
  const int32_t quest = quests ? quests->currentQuestIndex() : -1;
  if (quest == kFirstWorkQuest) SetQuestArrowShown(false);
  if (quest == kWorkTutorialQuest) {
    quests->NextQuest();
    if (GameManager::Instance) SetShown(GameManager::Instance->workTutorial, true);
  }
  for (const auto& circle : fullCircles) SetShown(circle, true);
  if (GameplayManager::Instance) GameplayManager::Instance->OrderChanged();
}

void Gameplay_Capacity::DisappearFulls() {
  if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(fullCircles.size())) return;
  const engine::Ref<engine::GameObject>& circle = fullCircles[currentIndex];
  if (!circle || !circle->activeSelf()) return;
  circle->SetActive(false);
  ++currentIndex;
  // Earned coins are saved at once: a kill right after must not take them back.
  if (CoinManager::Instance) CoinManager::Instance->IncreaseCoin(kCoinsPerCircle);
  if (GameplayManager::Instance) Play(GameplayManager::Instance->Coin_AS);
  StartSequence(CoinEffect());
  if (GameplayManager::Instance) GameplayManager::Instance->OrderChanged();
  if (currentIndex == kDialogueCircle && !dialogueTriggered) PlayWorkDialogue();
}

// The flag is saved with the quest it completes, in one flush: saved alone before the
// dialogue, a game that died before the next flush would come back at this quest with a
// dialogue that never plays again, and the story could not go on.
void Gameplay_Capacity::PlayWorkDialogue() {
  dialogueTriggered = true;
  LockPlayer();
  engine::Store* store = &world().store();  // outlives every scene
  PlayDialogues(betweenGameplayDialogues, [store] {
    SetQuestArrowShown(true);
    UnlockPlayer();
    if (New_QuestManager::Instance) New_QuestManager::Instance->NextQuest();
    store->SetInt(dialogueTriggeredKey, 1);
    store->Flush();
  });
}

engine::Sequence Gameplay_Capacity::CoinEffect() {
  SetShown(coins, true);
  co_await engine::Wait(kCoinEffectSeconds);
  SetShown(coins, false);
}

void Gameplay_Capacity::SetCirclesEmpty() {
  currentIndex = 0;
  for (const auto& circle : fullCircles) SetShown(circle, false);
}

bool Gameplay_Capacity::AreAllObjectsInactive() const {
  for (const auto& circle : fullCircles)
    if (circle && circle->activeSelf()) return false;
  return true;
}

engine::Sequence Gameplay_Capacity::ShowErrorEmpty() {
  SetShown(emptyOrderPanel, true);
  if (GameplayManager::Instance) Play(GameplayManager::Instance->Empty_AS);
  co_await engine::Wait(kEmptyNoticeSeconds);
  SetShown(emptyOrderPanel, false);
}

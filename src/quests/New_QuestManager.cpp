/*
 * Carries the story from quest to quest by a pair of saved indices. StartQuest reads them, dresses
 * the town, points currentQuest at the entry, and places its trigger, characters and prop.
 * AcceptQuest takes the price and picks the route to completion, most of them ending in NextQuest,
 * which moves both indices on and calls StartQuest again. A quest whose characters walk away first
 * does that step later, in AfterCharactersWalked. The indices are read from the store each time,
 * so they must be written before StartQuest runs.
 */
#include "quests/New_QuestManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "characters/PlayerMovement.h"
#include "characters/PropPrefab.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "flow/LogText.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RtlText.h"
#include "quests/New_DialogueTrigger.h"
#include "quests/New_QuestPanel.h"
#include "quests/QuestArrowController.h"
#include "quests/Quest_TriggerPlace.h"
#include "quests/TownControls.h"

namespace {

constexpr std::string_view kCurrentQuestKey = "currentQuestIndex";
constexpr std::string_view kPreviousQuestKey = "previousQuestIndex";
constexpr std::string_view kEndGameVisitedKey = "EndGameVisited";

// Where a resumed game restarts: a few stretches of the story only replay cleanly from
// their beginning.
struct ResumePoint {
  int32_t saved;
  int32_t current;
  int32_t previous;
  std::string_view logLine;  // empty: adjusted silently
};
// A row matches the saved index exactly: a game saved at 34 resumes at 32 with 31 as its previous
// quest. In each row the previous index is one below the current one, and no row's target is
// itself a saved value in the table, so one pass is enough.
constexpr ResumePoint kResumePoints[] = {
    {7, 6, 5, "Quest index adjusted from 7 to 6."},
    {22, 21, 20, "Quest index adjusted from 22 to 21."},
    {33, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
    {34, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
    {35, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
    {36, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
    {39, 38, 37, ""},
};

bool IsOneOf(int32_t index, std::initializer_list<int32_t> indices) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

void SetQuestArrowShown(const engine::Ref<PlayerMovement>& avatar, bool shown) {
  if (avatar && avatar->questArrowController)
    SetShown(avatar->questArrowController->questObj, shown);
}

// Both avatars are switched, since from quest 41 the second one takes the first one's place.
void SetQuestArrowsShown(bool shown) {
  if (!GameManager::Instance) return;
  SetQuestArrowShown(GameManager::Instance->player, shown);
  SetQuestArrowShown(GameManager::Instance->player_Fanoos, shown);
}

}  // namespace

New_QuestManager* New_QuestManager::Instance = nullptr;

void New_QuestManager::Awake() {
  Instance = this;
}

void New_QuestManager::Start() {
  StartQuest();
  DeactivateActivateButtons();
}

void New_QuestManager::OnDestroy() {
  // Cleared only while it still points here, so a manager destroyed after its successor woke does
  // not wipe the successor's entry.
  if (Instance == this) Instance = nullptr;
}

// A saved index below the list counts as one past its end: nothing is set up from it.
bool New_QuestManager::IndexInRange(int32_t index) const {
  // The count itself is accepted: with 10 quests, index 10 means the story is over, not an entry
  // in the list. SetUpQuestAtIndex tests for it before reading quests[index].
  return index >= 0 && index <= QuestCount();
}

int32_t New_QuestManager::currentQuestIndex() const {
  return world().store().GetInt(kCurrentQuestKey, 0);
}

void New_QuestManager::SetCurrentQuestIndex(int32_t value) {
  world().store().SetInt(kCurrentQuestKey, value);
}

int32_t New_QuestManager::previousQuestIndex() const {
  // A new game reads -1, one below the first quest's 0, so no previous quest is looked up.
  return world().store().GetInt(kPreviousQuestKey, -1);
}

void New_QuestManager::SetPreviousQuestIndex(int32_t value) {
  world().store().SetInt(kPreviousQuestKey, value);
}

std::function<void()> New_QuestManager::Later(void (New_QuestManager::*step)()) {
  return [self = engine::Ref<New_QuestManager>(this), step] {
    if (self) (self.get()->*step)();
  };
}

// A quest just completed and the next one set up reach the disk together, with whatever else
// is pending (flags, coins): a kill then costs at most the quest being played.
void New_QuestManager::StartQuest() {
  SetUpQuestAtIndex();
  world().store().Flush();
}

void New_QuestManager::SetUpQuestAtIndex() {
  SetQuestArrowsShown(true);
  world().log().Info("CurrentQuestIndex_Start = " + LogText(currentQuestIndex()));
  world().log().Info("quests.Count  = " + LogText(QuestCount()));
  if (currentQuestIndex() == kEndGameIndex) {
    SetQuestArrowsShown(false);
    world().log().Info("[PrefKey_Quest = EndGameVisited]");
    // The flag lets this start of the ending happen once per saved game. Set-up carries on below
    // either way, with the arrows hidden.
    if (world().store().GetInt(kEndGameVisitedKey, 0) == 0) {
      StartSequence(EndGame());
      world().store().SetInt(kEndGameVisitedKey, 1);
    }
  }
  // This reads the index before it may be set back. The thresholds in it are 3, 4 and 5, and the
  // lowest resume point is 6, so the town looks the same for the saved index and the adjusted one.
  DressTownForIndex();
  AdjustIndexOnResume();
  // From here on the index is the adjusted one: a game saved at 22 is already at 21 and is set up
  // as such.
  if (IsOneOf(currentQuestIndex(), {8, 23, 37, 40})) StopEarlierFollowers();
  if (!IndexInRange(currentQuestIndex())) {
    world().log().Warning("Saved quest index " + LogText(currentQuestIndex()) +
                          " is outside the quest list (0 to " + LogText(QuestCount()) +
                          "); no quest is set up");
    return;
  }
  const int32_t previous = previousQuestIndex();
  // A previous index past the list names no quest; reading it would run off the end.
  if (previous >= 0 && previous < QuestCount()) previousQuest = quests[previous];
  // The end of the list must be caught before SetUpCurrentQuest, which indexes the list without a
  // check.
  if (currentQuestIndex() == QuestCount()) {
    StartSequence(EndGame());
    return;
  }
  SetUpCurrentQuest(currentQuestIndex());
}

void New_QuestManager::DressTownForIndex() {
  GameManager* town = GameManager::Instance;
  if (!town) return;
  const int32_t i = currentQuestIndex();
  // The first two objects are switched one way only and otherwise keep the state they have; the
  // last two are set both ways. At index 4 the bucket is hidden and the shop button shown, while
  // shagerd is left alone until 5.
  if (i >= 5) SetShown(town->shagerd, true);
  if (i >= 3) SetShown(town->flowerBucket, false);
  SetShown(town->maghazeHighlight, i >= 4);
  SetShown(town->goShop_Btn, i >= 4);
}

void New_QuestManager::AdjustIndexOnResume() {
  if (!shouldAdjustIndex || hasAdjustedIndex) return;
  // Set even when no row matches. StartQuest runs again after each completed quest, and without
  // this a player who reaches 7 by playing would be sent back to 6.
  hasAdjustedIndex = true;
  const int32_t saved = currentQuestIndex();
  for (const ResumePoint& point : kResumePoints) {
    if (point.saved != saved) continue;
    SetCurrentQuestIndex(point.current);
    SetPreviousQuestIndex(point.previous);
    if (!point.logLine.empty()) world().log().Info(point.logLine);
    return;
  }
}

void New_QuestManager::StopEarlierFollowers() {
  if (!Vorra_CharacterManager::Instance) return;
  for (const auto& character : Vorra_CharacterManager::Instance->previousSpawnedCharacters)
    if (character) character->isFollowing = false;
}

void New_QuestManager::SetUpCurrentQuest(int32_t index) {
  // The caller guarantees an index from 0 to one below the count. The pointer leads into loaded
  // content, so it stays valid when the manager moves on to another quest.
  currentQuest = quests[index];
  const New_QuestData& quest = *currentQuest;
  if (currentQuestText) currentQuestText->SetText(quest.questName);
  if (index == 14 || index == 21) StartSequence(StartDialogueWithDelayWhileWalking());
  if (GameManager* town = GameManager::Instance) {
    // The gates are exact opposites: 38 shows the closed one, 39 the open one.
    SetShown(town->closedGate, index < 39);
    SetShown(town->openedGate, index >= 39);
    if (index >= 41) {
      // Taken up in the street, the lantern goes on from where Rahim stands.
      if (town->player && town->player_Fanoos && town->player->gameObject().activeSelf())
        town->player_Fanoos->transform().SetPosition(town->player->transform().position());
      // Hidden after the copy above, which asks whether this avatar is still active. Once it is
      // hidden, a later set-up leaves the second avatar where it is.
      SetShown(town->player, false);
      SetShown(town->player_Fanoos, true);
    }
  }
  PlaceQuestTrigger(quest);
  // Raised once currentQuest and its trigger are in place, so listeners can read both; the quest's
  // characters are not spawned yet.
  OnQuestStarted.Invoke();
  if (Vorra_CharacterManager::Instance)
    Vorra_CharacterManager::Instance->SpawnCharacters(quest.spawnCharacters, quest.spawnPoints,
                                                      quest.rotationSpawnPoints);
  // A previous quest marked as active after a scene change holds the trigger back here. Index 24
  // below shows it regardless.
  if (quest.isDialogueTrigger && !PreviousQuestActiveAfterChangeScene())
    SwitchOnCurrentDialogueTrigger();
  if (index == 1 && GameManager::Instance) SetShown(GameManager::Instance->qotbTutorial, true);
  if (index == 24) SwitchOnCurrentDialogueTrigger();
  if (IsOneOf(index, {15, 16, 17, 18, 19, 26, 27, 28, 29, 30})) PlaceQuestProp(quest);
}

void New_QuestManager::PlaceQuestTrigger(const New_QuestData& quest) {
  if (currentQuestTrigger) world().Destroy(currentQuestTrigger->gameObject());
  engine::GameObject& place = world().Instantiate(questTriggerTemplate, quest.questPos,
                                                  engine::Quaternion::Euler(quest.questRotation));
  // The template need not carry the component: one is added when it is missing, so
  // currentQuestTrigger is set either way.
  Quest_TriggerPlace* trigger = place.GetComponent<Quest_TriggerPlace>();
  currentQuestTrigger = trigger ? trigger : &place.AddComponent<Quest_TriggerPlace>();
}

void New_QuestManager::PlaceQuestProp(const New_QuestData& quest) {
  if (!quest.spawnObj) return;
  engine::GameObject& prop = world().Instantiate(PropFromTemplate(*quest.spawnObj), quest.objPos,
                                                 engine::Quaternion::Identity());
  // Kept so that NextQuest can hide the prop when the quest asks for it to go.
  spawnedOBJ = &prop;
  prop.SetActive(true);
}

// A previous quest that does not exist yet (a new game) holds nothing back.
bool New_QuestManager::PreviousQuestActiveAfterChangeScene() const {
  return previousQuest && previousQuest->isActiveAfterChangeScene;
}

void New_QuestManager::SwitchOnCurrentDialogueTrigger() {
  const Vorra_DialogueTriggerManager* triggers = Vorra_DialogueTriggerManager::Instance;
  if (!triggers) return;
  const int32_t k = triggers->currentTriggerIndex();
  // An index past the last trigger means no turn is left, and nothing is shown.
  if (k < 0 || k >= static_cast<int32_t>(triggers->dialogueTriggers.size())) return;
  SetShown(triggers->dialogueTriggers[k], true);
}

void New_QuestManager::ActivateCurrentQuestButton() {
  if (!currentQuest) return;
  const QuestType type = currentQuest->questActivateButton;
  const std::pair<QuestType, const engine::Ref<engine::Button>*> buttons[] = {
      {QuestType::Enter, &EnterBtn},
      {QuestType::Buy, &BuyBtn},
      {QuestType::Investigate, &Investigate_Btn},
      {QuestType::Speak, &Speak_Btn},
  };
  // None passes this test and hides all four buttons, as it matches no entry. A type that is
  // neither None nor listed returns here and leaves the buttons as they were.
  if (type != QuestType::None &&
      std::none_of(std::begin(buttons), std::end(buttons),
                   [type](const auto& entry) { return entry.first == type; }))
    return;
  for (const auto& [buttonType, button] : buttons) SetShown(*button, buttonType == type);
}

void New_QuestManager::DeactivateActivateButtons() {
  for (const auto* button : {&EnterBtn, &BuyBtn, &Investigate_Btn, &Speak_Btn})
    SetShown(*button, false);
}

void New_QuestManager::AcceptQuest() {
  // At the end of the list the last quest is already done: nothing is left to pay for.
  if (currentQuestIndex() >= QuestCount() || !currentQuest || !CoinManager::Instance) return;
  const New_QuestData& quest = *currentQuest;
  CoinManager& coins = *CoinManager::Instance;
  // A price of 50 turns away 49 coins and accepts 50. A refusal leaves the coins and the quest
  // untouched, so the player can come back to it.
  if (coins.Coins() < quest.coinRequirement) {
    if (questPanel) questPanel->ClosePanel();
    if (quest.dontHaveEnoughCoinDialogues)
      PlayDialogues(quest.dontHaveEnoughCoinDialogues, [] { ShowShopPanel(); });
    else
      ShowShopPanel();
    return;
  }
  coins.DecreaseCoin(quest.coinRequirement);
  if (GameManager::Instance && GameManager::Instance->acceptQuest_AudioSource)
    GameManager::Instance->acceptQuest_AudioSource->Play();
  if (questPanel) questPanel->ClosePanel();
  // An absent list completes the quest at once, while a present but empty one still takes a
  // dialogue route. Ringing is tested before the black page and wins when both are set.
  if (!quest.afterBuyDialogues) {
    NextQuest();
  } else if (quest.isRingingAfterBuy) {
    StartSequence(RingingThenStartDialogue());
  } else if (quest.isBlackPageAppear) {
    StartSequence(quest.isAfterWhileAppear ? ActiveBlackPageAndAfterWhileTextObj()
                                           : BlackPageAppearThenStartDialogue());
  } else {
    PlayDialogues(quest.afterBuyDialogues, [self = engine::Ref<New_QuestManager>(this)] {
      // The HUD comes back even if this manager is gone by the time the dialogue ends.
      SetHudShown(true);
      if (self) self->NextQuest();
    });
  }
}

void New_QuestManager::NextQuest() {
  const int32_t i = currentQuestIndex();
  if (currentQuest && currentQuest->isSpawnedObjMustDestroy) {
    world().log().Info("IN currentIndex = " + LogText(i));
    SetShown(spawnedOBJ, false);
  }
  // An index outside the list shows the ending panel and is not moved any further.
  if (!IndexInRange(i)) {
    if (GameManager::Instance) SetShown(GameManager::Instance->endGamePanel, true);
    return;
  }
  if (currentQuest && currentQuest->isFollowing) PostQuestActions(*currentQuest);
  Vorra_CharacterManager* characters = Vorra_CharacterManager::Instance;
  if (currentQuest && currentQuest->isMoving && characters && currentQuest->movePoints) {
    // The walk puts off the index step and the next set-up until its callback, so the saved
    // indices still name this quest while the characters are moving. The sequence belongs to the
    // character manager, which is why the callback checks that this manager still exists.
    characters->StartSequence(characters->MoveCharactersSequence(
        characters->currentSpawnedCharacters, currentQuest->movePoints,
        Later(&New_QuestManager::AfterCharactersWalked)));
    return;
  }
  AdvanceBothIndices();
  if (characters) {
    // Must run before StartQuest spawns the next characters. When ReleaseCharacters has already
    // emptied the current list, this adds nothing.
    auto& previous = characters->previousSpawnedCharacters;
    const auto& current = characters->currentSpawnedCharacters;
    previous.insert(previous.end(), current.begin(), current.end());
  }
  StartQuest();
}

void New_QuestManager::AdvanceBothIndices() {
  SetCurrentQuestIndex(engine::AddSaturated(currentQuestIndex(), 1));
  SetPreviousQuestIndex(engine::AddSaturated(previousQuestIndex(), 1));
}

void New_QuestManager::AfterCharactersWalked() {
  AdvanceBothIndices();
  // Tested after the step, so it is the walk that ends quest 41 that shows the panel.
  if (currentQuestIndex() == kEndGameIndex && GameManager::Instance)
    SetShown(GameManager::Instance->endGamePanel, true);
  StartQuest();
}

void New_QuestManager::PostQuestActions(const New_QuestData& quest) {
  if (!quest.isFollowing) return;
  if (Vorra_CharacterManager::Instance)
    Vorra_CharacterManager::Instance->ActivateFollowingOnCharacter(0, kFollowDistance);
  StartSequence(StartDialogueWithDelayWhileWalking());
}

void New_QuestManager::SpeakWithYourself() {
  StartSequence(StartDialogueWithDelayWhileWalking());
}

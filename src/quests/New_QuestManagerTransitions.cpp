// The timed transitions of the quest manager: cuts under the black page, the home visits,
// the return to the town, the walking monologue and the ending.
#include <string>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/EndingPageTaps.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"
#include "scene/InitialCameraSetup.h"

namespace {

constexpr int32_t kStageClearingQuest = 7;
constexpr int32_t kRezaReturnQuest = 23;
constexpr int32_t kHomeAdvertQuest = 15;

void SetBlackPage(bool shown) {
  if (GameManager::Instance && GameManager::Instance->blackPage)
    GameManager::Instance->blackPage->SetActive(shown);
}

// Naming the field by member pointer lets the call look up the GameManager of that moment, after a
// wait as well as before it.
void SetTownObjectShown(engine::Ref<engine::GameObject> GameManager::*field, bool shown) {
  if (GameManager::Instance && GameManager::Instance->*field)
    (GameManager::Instance->*field)->SetActive(shown);
}

void ShowTownCamera() {
  GameManager* town = GameManager::Instance;
  if (town && town->initialCameraSetup && town->initialCameraSetup->initialCamera)
    town->initialCameraSetup->initialCamera->gameObject().SetActive(true);
}

}  // namespace

engine::Sequence New_QuestManager::EndGame() {
  // The haunted house's interior runs this on its own manager: hold the world, not this.
  engine::World& game = world();
  // The story's last steps (the house's taps) are saved before the menu: a kill there must
  // not replay the house.
  game.store().Flush();
  SetTownObjectShown(&GameManager::endGamePanel, true);
  co_await engine::Wait(kEndGameSeconds);
  // The page stays until the player taps it: a page that went by itself left the tap meant
  // for it to the menu beneath.
  const engine::Ref<engine::GameObject> page =
      GameManager::Instance ? GameManager::Instance->endGamePanel : nullptr;
  // When the page is visible and can take taps, moving on is left to it. Otherwise the menu is
  // loaded here, so the ending does not stall on a page that cannot react.
  if (auto* taps = page ? page->GetComponent<EndingPageTaps>() : nullptr;
      taps && page->activeInHierarchy()) {
    taps->TakeTaps();
    co_return;
  }
  game.LoadScene(scenes::kMenu);
}

engine::Sequence New_QuestManager::StartDialogueWithDelayWhileWalking() {
  isSpeakYourself = true;
  if (Vorra_DialogueManager::Instance)
    Vorra_DialogueManager::Instance->isWalkingDialogueActive = true;
  if (GameManager::Instance && GameManager::Instance->player)
    GameManager::Instance->player->run = GameManager::Instance->player->runWhileDialogue;
  // The lines are chosen after this wait, not before it. NextQuest may start this sequence and go
  // on to set up another quest meanwhile, and then that quest's yard dialogues are played. With
  // none authored, an empty list is played.
  co_await engine::Wait(kMonologueDelaySeconds);
  SetHudShown(false);
  if (Vorra_DialogueManager::Instance)
    Vorra_DialogueManager::Instance->PlayQuestDialogues(currentQuest && currentQuest->yardDialogues
                                                            ? *currentQuest->yardDialogues
                                                            : DialogueList{});
}

engine::Sequence New_QuestManager::RingingThenStartDialogue() {
  const double ringing =
      GameManager::Instance ? PlayAndGetLength(GameManager::Instance->ringing_AudioSource) : 0;
  LockPlayer();
  co_await engine::Wait(ringing);
  // Checked after the wait, and the dialogue list is read only now, from whichever quest is
  // current at this point.
  if (!currentQuest) co_return;
  PlayDialogues(currentQuest->afterBuyDialogues, [self = engine::Ref<New_QuestManager>(this)] {
    // Outside the check on the manager, so the player is released even when the manager is gone.
    UnlockPlayer();
    if (self) self->NextQuest();
  });
}

// Runs once the price is paid, and the first matching flag decides where the cut leads: the AAL
// home or end part, the inner end part, the yard, the home interior, or a plain dialogue in the
// town. A quest with several flags set takes the earliest of these.
engine::Sequence New_QuestManager::BlackPageAppearThenStartDialogue() {
  SetBlackPage(true);
  co_await engine::Wait(kBlackPageSeconds);
  if (currentQuestIndex() == kRezaReturnQuest && GameManager::Instance &&
      GameManager::Instance->reza) {
    GameManager::Instance->reza->gameObject().SetActive(true);
    // Listed among the earlier characters so that StopEarlierFollowers and RemoveEarlierCharacters
    // reach this one too.
    if (Vorra_CharacterManager::Instance)
      Vorra_CharacterManager::Instance->previousSpawnedCharacters.emplace_back(
          GameManager::Instance->reza);
  }
  if (!currentQuest) co_return;
  const New_QuestData& quest = *currentQuest;
  GameManager* town = GameManager::Instance;
  if (quest.isAtHome_AAL || quest.isEndPart) {
    // An end part moves the saved index on before leaving, because this branch plays no dialogue
    // whose end would call NextQuest: 40 is saved as 41. With isAtHome_AAL set the index stays as
    // it is.
    if (!quest.isAtHome_AAL) SetCurrentQuestIndex(engine::AddSaturated(currentQuestIndex(), 1));
    SetBlackPage(false);
    if (town) town->Load_AAlHomeScene();
    SetHudShown(false);
  } else if (quest.isEndPart_Inner) {
    SetBlackPage(true);
    co_await engine::Wait(kBlackPageSeconds);
    // Looked up again instead of using `town`, which was read before the second wait.
    if (GameManager::Instance) GameManager::Instance->Load_AAlInnerHomeScene();
    SetBlackPage(false);
    SetHudShown(false);
  } else if (quest.isAtHome_Yard) {
    SetBlackPage(false);
    if (town) town->Load_YardScene();
    PlayDialogues(quest.yardDialogues, Later(&New_QuestManager::YardCompletion));
  } else if (quest.isAtHome_Inner) {
    SetBlackPage(false);
    if (town) town->Load_HomeInnerScene();
    PlayDialogues(quest.innerDialogues, Later(&New_QuestManager::InteriorCompletion));
  } else {
    SetBlackPage(false);
    // Done before the dialogue starts, so it plays without the characters of earlier quests.
    if (currentQuestIndex() == kStageClearingQuest) RemoveEarlierCharacters();
    PlayDialogues(quest.afterBuyDialogues, Later(&New_QuestManager::NextQuest));
  }
}

void New_QuestManager::RemoveEarlierCharacters() {
  Vorra_CharacterManager* characters = Vorra_CharacterManager::Instance;
  if (!characters) return;
  for (const auto& character : characters->previousSpawnedCharacters) {
    // A character may already have been removed elsewhere, leaving an empty reference in the list.
    if (!character) continue;
    engine::GameObject& figure = character->gameObject();
    world().log().Info("character = " + figure.name + " (Vorra_CharacterBehaviour)");
    world().log().Info("characterName = " + figure.name);
    world().Destroy(figure);
  }
  characters->previousSpawnedCharacters.clear();
}

void New_QuestManager::YardCompletion() {
  HomeCompletion(true);
}

void New_QuestManager::InteriorCompletion() {
  HomeCompletion(false);
}

void New_QuestManager::HomeCompletion(bool needsRinging) {
  // Started first and for either home: after 2.1 seconds it reloads the town and completes the
  // quest. The checks below run without waiting for that and so still concern the quest just
  // played.
  StartSequence(AnyHomeBlackPage());
  if (!currentQuest) return;
  const New_QuestData& quest = *currentQuest;
  const bool previousHoldsBack = PreviousQuestActiveAfterChangeScene();
  // After the interior a dialogue trigger is enough; after the yard the quest must also ring. If
  // the previous quest holds back, this is skipped, and the trigger is shown below whether the
  // quest rings or not, along with the return dialogue.
  if (quest.isDialogueTrigger && (quest.isRinging || !needsRinging) && !previousHoldsBack) {
    SwitchOnCurrentDialogueTrigger();
    return;
  }
  if (!previousHoldsBack) return;
  if (quest.isDialogueTrigger) SwitchOnCurrentDialogueTrigger();
  StartSequence(AfterChangeSceneDialogue());
}

engine::Sequence New_QuestManager::HomeTransitionWithDialogues() {
  // Both home flags are required; a quest with one of them ends here with nothing changed.
  if (!currentQuest || !currentQuest->isAtHome_Yard || !currentQuest->isAtHome_Inner) co_return;
  SetBlackPage(true);
  co_await engine::Wait(kBlackPageSeconds);
  SetBlackPage(false);
  if (GameManager::Instance) GameManager::Instance->Load_YardScene();
  // Reset before the dialogue starts: a value left true by an earlier visit would end the wait
  // below at once and cut to the interior over the yard dialogue.
  yardDialogueCompleted = false;
  PlayDialogues(currentQuest->yardDialogues, [self = engine::Ref<New_QuestManager>(this)] {
    if (self) self->yardDialogueCompleted = true;
  });
  co_await engine::WaitUntil([this] { return yardDialogueCompleted; });

  SetBlackPage(true);
  co_await engine::Wait(kBlackPageSeconds);
  SetBlackPage(false);
  if (GameManager::Instance) GameManager::Instance->Load_HomeInnerScene();
  innerDialogueCompleted = false;
  PlayDialogues(currentQuest->innerDialogues, [self = engine::Ref<New_QuestManager>(this)] {
    if (!self) return;
    // At index 15 the advert is requested before the flag is set, so the wait below cannot release
    // the cut back to town ahead of it.
    if (self->currentQuestIndex() == kHomeAdvertQuest) ShowRewardedAdvert();
    self->innerDialogueCompleted = true;
  });
  co_await engine::WaitUntil([this] { return innerDialogueCompleted; });
  StartSequence(AnyHomeBlackPage());
}

engine::Sequence New_QuestManager::AnyHomeBlackPage() {
  // Other scenes' managers run this too, so the quest manager may be gone by the time it wakes.
  const engine::Ref<New_QuestManager> self(this);
  SetBlackPage(true);
  co_await engine::Wait(kBackHomeBlackSeconds);
  if (!self) co_return;
  // The town camera is switched on while the page still covers the screen, and the page is lifted
  // after that.
  ShowTownCamera();
  SetBlackPage(false);
  world().LoadScene(scenes::kGameplay);
  // The town is replaced at the end of this frame, after the saved indices have moved on.
  NextQuest();
}

// Runs beside AnyHomeBlackPage, which reloads the town 0.7 seconds before this dialogue would
// start, so the return dialogue never plays: the story is written for that. The new town does
// not pick it up either.
engine::Sequence New_QuestManager::AfterChangeSceneDialogue() {
  SetHudShown(false);
  SetPlayerSteering(false);
  co_await engine::Wait(kReturnDialogueSeconds);
  if (!previousQuest) co_return;
  PlayDialogues(previousQuest->backToGameplayFromAnyHome,
                [self = engine::Ref<New_QuestManager>(this)] {
                  if (!self) return;
                  const int32_t i = self->currentQuestIndex();
                  if (i == 11 || i == 15) ShowRewardedAdvert();
                  if (i == 1 || i == 12 || i == 16) self->NextQuest();
                  UnlockPlayer();
                });
}

engine::Sequence New_QuestManager::ActiveBlackPageAndAfterWhileTextObj() {
  // The two sequences share one clock: black page at 0 seconds, caption at 0.8, both hidden at 4,
  // which leaves the caption up for 3.2 seconds. The caption's delay must stay shorter than this
  // wait, or it would appear after the hiding and stay.
  StartSequence(ActiveTrueBlackPageWithDelay());
  co_await engine::Wait(kAfterWhileSeconds);
  SetBlackPage(false);
  SetTownObjectShown(&GameManager::afterWhileText_Object, false);
  if (currentQuest && currentQuest->afterBuyDialogues)
    PlayDialogues(currentQuest->afterBuyDialogues,
                  Later(&New_QuestManager::AfterAfterWhileDialogue));
  else
    AfterAfterWhileDialogue();
}

void New_QuestManager::AfterAfterWhileDialogue() {
  // Comes first so that the test below looks at the quest just set up. If departing characters
  // have put that off, currentQuest is still the old one.
  NextQuest();
  if (currentQuest && currentQuest->isDialogueTrigger && !PreviousQuestActiveAfterChangeScene())
    SwitchOnCurrentDialogueTrigger();
}

engine::Sequence New_QuestManager::ActiveTrueBlackPageWithDelay() {
  SetBlackPage(true);
  co_await engine::Wait(kAfterWhileCaptionSeconds);
  SetTownObjectShown(&GameManager::afterWhileText_Object, true);
}

void New_QuestManager::SpawnAndMoveCharactersBetweenDialogues(std::function<void()> completion) {
  Vorra_CharacterManager* characters = Vorra_CharacterManager::Instance;
  const New_QuestData* quest = currentQuest;
  // An absent list counts as 0, the same as an empty one, so four absent lists match.
  const auto count = [](const auto& list) { return list ? list->size() : size_t{0}; };
  const bool listsMatch =
      quest &&
      count(quest->charactersBetweenDialogues) == count(quest->charactersBetweenSpawnPoints) &&
      count(quest->charactersBetweenDialogues) == count(quest->charactersBetweenGoPoint) &&
      count(quest->charactersBetweenDialogues) == count(quest->charactersBetweenRotationPoints);
  // Characters, spawn points, go points and rotations are paired by position, so the counts must
  // agree: two characters with one go point spawn nobody. The completion still runs, so whatever
  // waits on it goes on.
  if (!listsMatch || !characters) {
    if (completion) completion();
    return;
  }
  characters->SpawnBetweenCharacters(quest->charactersBetweenDialogues,
                                     quest->charactersBetweenSpawnPoints,
                                     quest->charactersBetweenRotationPoints);
  characters->StartSequence(characters->MoveBetweenCharactersSequence(
      charactersBetweenDialogues_Spawned, quest->charactersBetweenGoPoint, std::move(completion)));
}

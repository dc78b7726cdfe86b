// Lines with a scripted effect, the advert pauses, the turn toward the player and the
// walking monologue.
#include <optional>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/AdsManager.h"
#include "flow/GameManager.h"
#include "flow/LogText.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"

namespace {

using CharacterList = std::vector<engine::Ref<Vorra_CharacterBehaviour>>;

// A negative index is turned away before the cast to an unsigned size. With three entries, 0 to 2
// pass and 3 does not.
bool HasEntry(const CharacterList& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Adds behind what is already there and keeps duplicates. The two lists must be different objects,
// because a vector cannot insert a range of its own elements.
void Append(CharacterList& to, const CharacterList& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Empty when there is no quest manager, no current quest, no list of points, or no point at this
// index. The result is a copy, so it stays valid if the quest changes during the walk.
std::optional<engine::Vector3> MovePoint(int32_t index) {
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (!quests || !quests->currentQuest || !quests->currentQuest->movePoints) return std::nullopt;
  const std::vector<engine::Vector3>& points = *quests->currentQuest->movePoints;
  if (index < 0 || static_cast<size_t>(index) >= points.size()) return std::nullopt;
  return points[index];
}

// Plays the phone and returns how long it rings.
double Ring() {
  engine::AudioSource* ringing =
      GameManager::Instance ? GameManager::Instance->ringing_AudioSource.get() : nullptr;
  // A missing source or clip gives 0, so the sequences that wait on this go on without a ring
  // instead of stopping.
  if (!ringing) return 0;
  ringing->Play();
  return ringing->clip ? ringing->clip->length : 0;
}

}  // namespace

// Sets both animator flags, one the reverse of the other, and OpenBox sets them back. It leaves
// inputEnabled alone, so callers have to handle input themselves.
void Vorra_DialogueManager::CloseBox() {
  if (animator) {
    animator->SetBool("isOpen", false);
    animator->SetBool("isClose", true);
  }
  if (characterHolder) characterHolder->SetActive(false);
}

void Vorra_DialogueManager::OpenBox() {
  if (animator) {
    animator->SetBool("isOpen", true);
    animator->SetBool("isClose", false);
  }
  if (characterHolder) characterHolder->SetActive(true);
}

// The common way back into the dialogue after a pause. The box is opened and input restored before
// the next line is displayed.
void Vorra_DialogueManager::ResumeWithNextLine() {
  OpenBox();
  inputEnabled = true;
  DisplayNextDialogue();
}

// Without a quest manager the dialogue resumes at once. Otherwise it stays closed until the quest
// manager runs the callback, so that callback is what carries the dialogue on.
engine::Sequence Vorra_DialogueManager::PlayThenSpawnAndMove(float delay) {
  co_await engine::Wait(delay);
  CloseBox();
  New_QuestManager* quests = New_QuestManager::Instance;
  if (!quests) {
    ResumeWithNextLine();
    co_return;
  }
  // The spawn and the walk can outlast this manager, so the callback holds a reference it can test
  // instead of a bare this.
  quests->SpawnAndMoveCharactersBetweenDialogues([self = engine::Ref<Vorra_DialogueManager>(this)] {
    if (self) self->ResumeWithNextLine();
  });
}

// Silences the current voice and blocks input before the phone starts, so the player cannot
// advance the dialogue during the ring. A clip of 4 seconds keeps the box closed for 4 seconds.
engine::Sequence Vorra_DialogueManager::DialogueData_IsRinging() {
  if (animator) {
    animator->SetBool("isOpen", false);
    animator->SetBool("isClose", true);
  }
  if (dialogue_AudioSource) dialogue_AudioSource->Stop();
  if (characterHolder) characterHolder->SetActive(false);
  inputEnabled = false;
  co_await engine::Wait(Ring());
  ResumeWithNextLine();
}

// One index picks both the character and its move point, so the two lists must be in the same
// order. If a check fails, no sequence starts and the voice wait is not taken.
void Vorra_DialogueManager::MovingLine(int32_t index) {
  New_QuestManager* quests = New_QuestManager::Instance;
  if (!quests) return;
  if (Vorra_CharacterManager::Instance)
    Append(quests->charactersBetweenDialogues_Spawned,
           Vorra_CharacterManager::Instance->currentSpawnedCharacters);
  // The index counts from the front of the joined list. With two characters already there and
  // three appended, index 2 is the first appended one.
  const CharacterList& spawned = quests->charactersBetweenDialogues_Spawned;
  if (!HasEntry(spawned, index) || !spawned[index]) return;
  const engine::Ref<Vorra_CharacterBehaviour> mover = spawned[index];
  const std::optional<engine::Vector3> target = MovePoint(index);
  if (!target) return;
  const float wait = TakeVoiceWait();
  StartSequence(WaitForAudioThenMoveAndContinue(mover, *target, mover->runSpeed, wait));
}

// Quest 36 moves one of the hana group at its first moving line and one of the rajab group
// at its second; a third moving line finds both turns used and stays a plain line.
void Vorra_DialogueManager::MovingLineOfQuest36(int32_t index) {
  New_QuestManager* quests = New_QuestManager::Instance;
  if (!quests) return;
  if (Vorra_CharacterManager* characters = Vorra_CharacterManager::Instance) {
    Append(quests->spawnedHana, characters->hana);
    Append(quests->spawnedRajab, characters->rajab);
  }
  // Both groups need an entry at this index, although only one of them moves on a given line.
  if (!HasEntry(quests->spawnedHana, index) || !HasEntry(quests->spawnedRajab, index)) return;
  world().log().Info("hanaFirst = " + LogText(isHanaFirst));
  world().log().Info("rajabSecond = " + LogText(isRajabSecond));
  // The two flags hand the turn on. Taking the hana turn leaves them at 0 and 1, and taking the
  // rajab turn leaves them at 0 and 0. Each step is saved at once, so the stored flags match the
  // turn just taken.
  if (isHanaFirst) {
    selectedCharacter = quests->spawnedHana[index];
    isHanaFirst = false;
    isRajabSecond = true;
    SaveState();
  } else if (isRajabSecond) {
    selectedCharacter = quests->spawnedRajab[index];
    isRajabSecond = false;
    SaveState();
  }
  const std::optional<engine::Vector3> target = MovePoint(index);
  if (!target || !selectedCharacter) return;
  // The hana entry sets the speed even when a rajab character walks; the walker's own speed is
  // used only if that entry is null. This is a reference into spawnedHana, so the speed has to be
  // read before the list is cleared below.
  const engine::Ref<Vorra_CharacterBehaviour>& pace = quests->spawnedHana[index];
  const float speed = pace ? pace->runSpeed : selectedCharacter->runSpeed;
  const float wait = TakeVoiceWait();
  StartSequence(WaitForAudioThenMoveAndContinue(selectedCharacter, *target, speed, wait));
  // The sequence took its own copy, so this can be reset. A later line with both turns used then
  // finds no character and stops at the check above.
  selectedCharacter = nullptr;
  quests->spawnedHana.clear();
}

// Both flags are written before the single flush, so they are saved as a pair.
void Vorra_DialogueManager::SaveState() {
  engine::Store& store = world().store();
  store.SetInt(kHanaKey, isHanaFirst ? 1 : 0);
  store.SetInt(kRajabKey, isRajabSecond ? 1 : 0);
  store.Flush();
}

// A mover removed by someone else mid-walk counts as arrived, so the dialogue goes on.
engine::Sequence Vorra_DialogueManager::WaitForAudioThenMoveAndContinue(
    engine::Ref<Vorra_CharacterBehaviour> mover, engine::Vector3 targetPosition, float moveSpeed,
    float waitTime) {
  // Fetched once, before the wait. It is tested separately from the mover at each use, since
  // either may be gone after a pause.
  const engine::Ref<engine::Animator> moverAnimator =
      mover ? mover->GetComponent<engine::Animator>() : nullptr;
  world().log().Info("WaitForAudioThenMoveAndContinue = " + LogText(waitTime));
  co_await engine::Wait(waitTime);
  CloseBox();
  // The mover is tested again after each frame, because it can be destroyed while this sequence is
  // suspended.
  while (mover && engine::Vector3::Distance(mover->transform().position(), targetPosition) >
                      kArriveDistance) {
    engine::Transform& figure = mover->transform();
    // The step is scaled by the frame time, so the pace does not depend on the frame rate. At
    // speed 3, a frame of 0.02 seconds moves the figure 0.06 units.
    figure.SetPosition(engine::Vector3::MoveTowards(figure.position(), targetPosition,
                                                    moveSpeed * world().deltaTime()));
    if (moverAnimator) moverAnimator->SetBool("walk", true);
    co_await engine::NextFrame();
  }
  OpenBox();
  if (moverAnimator) moverAnimator->SetBool("walk", false);
  if (mover) world().Destroy(mover->gameObject());
  // The list still refers to the destroyed mover. Emptying it also makes the next MovingLine count
  // its index from the newly appended characters.
  if (New_QuestManager::Instance)
    New_QuestManager::Instance->charactersBetweenDialogues_Spawned.clear();
  inputEnabled = true;
  DisplayNextDialogue();
  // Cleared only after the next line has been displayed, so a MovingLine reached from that call
  // can still copy these characters.
  if (Vorra_CharacterManager::Instance)
    Vorra_CharacterManager::Instance->currentSpawnedCharacters.clear();
}

// The wait belongs to this sequence alone, and the result of the advert call is not used, so the
// dialogue does not depend on whether one was shown.
engine::Sequence Vorra_DialogueManager::ShowAds() {
  co_await engine::Wait(kAdsDelaySeconds);
  if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

void Vorra_DialogueManager::UpdateSpawnedCharactersRotation() {
  const GameManager* town = GameManager::Instance;
  if (!town || !town->player || !Vorra_CharacterManager::Instance) return;
  // Only x is compared. With the player at 5, a character at 2 gets a rotation of 0 and one at 8
  // gets 180; equal positions also give 180.
  const float playerX = town->player->transform().position().x;
  for (const auto& character : Vorra_CharacterManager::Instance->currentSpawnedCharacters) {
    if (!character) continue;
    const bool playerOnRight = playerX - character->transform().position().x > 0;
    character->transform().SetRotation(engine::Quaternion::Euler(0, playerOnRight ? 0 : 180, 0));
  }
}

// Stops the monologue already running, so two of them do not speak over each other. The list is
// moved into the new sequence, which must own it because it outlives this call.
void Vorra_DialogueManager::PlayQuestDialogues(DialogueList dialogues) {
  walkingDialogueRoutine.Stop();
  walkingDialogueRoutine = StartSequence(WalkingMonologue(std::move(dialogues)));
}

// Takes the list by value so that it lasts across the waits. Lines without a voice are still
// recorded and take only the gap, while a line with a 3 second voice takes 3 seconds plus the gap.
engine::Sequence Vorra_DialogueManager::WalkingMonologue(DialogueList dialogues) {
  for (const Vorra_DialogueData* asset : dialogues) {
    if (!asset) continue;
    for (const DialogueDetails& line : asset->dialogueDetails) {
      const engine::AudioClipPtr voice = LoadVoice(line.dialogueClip);
      RecordLine(line);
      if (voice) {
        if (dialogue_AudioSource) {
          dialogue_AudioSource->clip = voice;
          dialogue_AudioSource->Play();
        }
        // The voice's length is waited out even without an audio source, so the pacing stays the
        // same.
        co_await engine::Wait(voice->length);
      }
      co_await engine::Wait(kMonologueGapSeconds);
    }
  }
  // Gives control back once the last line is over: the speaking flag, the HUD and the player's
  // speed. A monologue stopped midway does not reach this point; the one that replaces it does
  // this at its own end.
  if (New_QuestManager::Instance) New_QuestManager::Instance->isSpeakYourself = false;
  SetHudShown(true);
  if (GameManager::Instance && GameManager::Instance->player) {
    PlayerMovement& player = *GameManager::Instance->player;
    player.run = player.defaultSpeedAfterWalking;
  }
  walkingDialogueRoutine = {};
  isWalkingDialogueActive = false;
}

// Both parameters are taken by value because the caller's copies may be gone by the time the ring
// ends.
engine::Sequence Vorra_DialogueManager::RingingThenStartDialogue(DialogueList dialogues,
                                                                 std::function<void()> onComplete) {
  co_await engine::Wait(Ring());
  StartDialogue(dialogues, std::move(onComplete));
}

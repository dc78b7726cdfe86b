/*
 * Starts a story dialogue when the player's collider enters, by one of three routes: after the
 * quest's ringing, after walking the avatar to a target point, or at once. Each route locks the
 * player and hides this object, then leaves the rest to a callback that runs when the dialogue is
 * done. That callback moves the trigger index on, unlocks the player and hands the quest's
 * characters over to the earlier ones. The ringing and plain routes also complete the quest there,
 * while the walking route leaves it open.
 */
#include "quests/New_DialogueTrigger.h"

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/Quest_TriggerPlace.h"
#include "quests/TownControls.h"

namespace {

PlayerMovement* Avatar() {
  return GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
}

void AdvanceTriggerIndex() {
  if (Vorra_DialogueTriggerManager* triggers = Vorra_DialogueTriggerManager::Instance)
    triggers->SetCurrentTriggerIndex(engine::AddSaturated(triggers->currentTriggerIndex(), 1));
}

// The current quest's characters are left behind in the town, watched for removal.
void ReleaseCharacters() {
  // Clearing the current list matters: NextQuest appends whatever is still in it to the previous
  // list, so characters left there would be listed twice.
  Vorra_CharacterManager* characters = Vorra_CharacterManager::Instance;
  if (!characters) return;
  auto& current = characters->currentSpawnedCharacters;
  auto& previous = characters->previousSpawnedCharacters;
  previous.insert(previous.end(), current.begin(), current.end());
  current.clear();
}

void CompleteQuest() {
  if (New_QuestManager::Instance) New_QuestManager::Instance->NextQuest();
}

// A walk-to dialogue leaves its quest open for the work place to complete, so the quest's ring
// and arrow move on to the post: left at the trigger, they would lead a player back to a
// place with nothing more to say.
void LeadOnToTheWorkPost(const engine::World& world) {
  const New_QuestManager* quests = New_QuestManager::Instance;
  const std::vector<engine::GameObject*> posts = world.FindGameObjectsWithTag("WorkPost");
  if (!quests || !quests->currentQuestTrigger || posts.empty()) return;
  quests->currentQuestTrigger->transform().SetPosition(posts.front()->transform().position());
}

void SetWalking(PlayerMovement& avatar, bool walking) {
  if (avatar.animator) avatar.animator->SetBool("walk", walking);
}

}  // namespace

void New_DialogueTrigger::OnTriggerEnter(engine::Collider& other) {
  if (isDialogueStarted || !other.gameObject().CompareTag(Quest_TriggerPlace::kPlayerTag)) return;
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (quests && quests->currentQuest && quests->currentQuest->isRinging) {
    StartSequence(WaitUntilRingingIsFinished());
    AdvanceTriggerIndex();
  } else if (targetPoint) {
    StartSequence(MoveToTargetPointAndStartDialogue());
  } else {
    PlayPlainDialogue();
  }
}

engine::Sequence New_DialogueTrigger::WaitUntilRingingIsFinished() {
  // Without a GameManager the wait is 0 seconds and the dialogue follows straight on.
  const double ringing =
      GameManager::Instance ? PlayAndGetLength(GameManager::Instance->ringing_AudioSource) : 0;
  LockPlayer();
  co_await engine::Wait(ringing);
  isDialogueStarted = true;
  gameObject().SetActive(false);
  // This moves the current index alone, and NextQuest in the callback then moves both. From 10 and
  // 9 the pair goes to 11 and 9 here, then to 12 and 10.
  if (New_QuestManager* quests = New_QuestManager::Instance)
    quests->SetCurrentQuestIndex(engine::AddSaturated(quests->currentQuestIndex(), 1));
  PlayDialogues(triggerDialogues, [store = &world().store()] {
    CompleteQuest();
    AdvanceTriggerIndex();
    // The quest saved itself as it was set up; the trigger index it moved on goes with it.
    store->Flush();
    UnlockPlayer();
    ReleaseCharacters();
  });
}

engine::Sequence New_DialogueTrigger::MoveToTargetPointAndStartDialogue() {
  LockPlayer();
  const engine::Ref<PlayerMovement> avatar = Avatar();
  // Both references are tested again on every pass, because either object may go while the
  // sequence waits for the next frame.
  while (avatar && targetPoint &&
         engine::Vector3::Distance(avatar->transform().position(), targetPoint->position()) >
             kArriveDistance) {
    engine::Transform& body = avatar->transform();
    body.SetPosition(engine::Vector3::MoveTowards(body.position(), targetPoint->position(),
                                                  avatar->walk * world().deltaTime()));
    SetWalking(*avatar, true);
    co_await engine::NextFrame();
  }
  if (avatar && targetPoint) {
    SetWalking(*avatar, false);
    // The loop stops up to 0.1 short of the point, so the avatar is put exactly on it.
    avatar->transform().SetPosition(targetPoint->position());
  }
  co_await engine::Wait(kSettleSeconds);
  // Hidden after the last wait: nothing below suspends this sequence, and what remains is the
  // callback's work.
  gameObject().SetActive(false);
  PlayDialogues(triggerDialogues, [self = engine::Ref<New_DialogueTrigger>(this)] {
    AdvanceTriggerIndex();
    if (self) {
      self->isDialogueStarted = true;
      LeadOnToTheWorkPost(self->world());
    }
    UnlockPlayer();
    ReleaseCharacters();
  });
}

void New_DialogueTrigger::PlayPlainDialogue() {
  LockPlayer();
  gameObject().SetActive(false);
  PlayDialogues(triggerDialogues, [self = engine::Ref<New_DialogueTrigger>(this)] {
    // Moved on before CompleteQuest, because setting up the next quest may show the trigger this
    // index names, which would still be the one just played.
    AdvanceTriggerIndex();
    if (self) self->isDialogueStarted = true;
    UnlockPlayer();
    ReleaseCharacters();
    CompleteQuest();
    if (self) self->gameObject().SetActive(false);
  });
}

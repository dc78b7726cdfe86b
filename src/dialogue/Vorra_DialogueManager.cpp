/*
 * Runs a conversation as a queue of lines. StartDialogue flattens the given assets into that
 * queue, opens the box and shows the first line; after that a tap or, if the player chose it, the
 * end of a voice calls DisplayNextDialogue. Each call takes one line through music, text, speaker,
 * voice and history, then starts its scripted effect. An empty queue leads to EndDialogue, which
 * closes the box and runs the completion callback. The quest index in the store selects the
 * special cases along the way.
 */
#include "dialogue/Vorra_DialogueManager.h"

#include <algorithm>
#include <initializer_list>

#include "characters/PlayerMovement.h"
#include "dialogue/DialogueHistory.h"
#include "flow/GameManager.h"
#include "flow/GameSettings.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/RtlText.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"

Vorra_DialogueManager* Vorra_DialogueManager::Instance = nullptr;

namespace {

constexpr std::string_view kQuestIndexKey = "currentQuestIndex";

bool IsOneOf(int32_t index, std::initializer_list<int32_t> indices) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

// Takes a pointer to member so that callers can name a GameManager source before knowing whether
// an instance exists; without one they get null.
engine::AudioSource* TownSource(engine::Ref<engine::AudioSource> GameManager::*source) {
  return GameManager::Instance ? (GameManager::Instance->*source).get() : nullptr;
}

}  // namespace

void Vorra_DialogueManager::Awake() {
  Instance = this;
}

// The box's widgets were placed by the scene; lay the canvases out once before the first line.
void Vorra_DialogueManager::Start() {
  world().ForceUpdateCanvases();
}

void Vorra_DialogueManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// A press that a control took (an advert over the box, the pause button) is no tap on the box.
void Vorra_DialogueManager::Update() {
  const engine::Input& input = world().input();
  if (inputEnabled && isDialogueActive && input.GetPointerDown() && !input.pointerConsumed() &&
      input.pressCount() != startedPress_) {
    DisplayNextDialogue();
    // Returning here keeps one frame from advancing twice, once for the tap and once for the voice
    // check below.
    return;
  }
  // A line that chose to wait for its voice moves on when the voice has ended.
  if (voiceToAdvance_ && inputEnabled && isDialogueActive && dialogue_AudioSource &&
      !dialogue_AudioSource->isPlaying())
    DisplayNextDialogue();
}

int32_t Vorra_DialogueManager::CurrentQuestIndex() const {
  return world().store().GetInt(kQuestIndexKey, 0);
}

void Vorra_DialogueManager::StartDialogue(const DialogueList& dialogues,
                                          std::function<void()> onComplete) {
  const int32_t quest = CurrentQuestIndex();
  if (quest == 2 && GameManager::Instance && GameManager::Instance->graveFlower)
    GameManager::Instance->graveFlower->SetActive(true);
  if (New_QuestManager::Instance) New_QuestManager::Instance->DeactivateActivateButtons();
  // Quest 14 is in this list and in the one in EndDialogue, so its dialogues start ShowAds at both
  // ends, provided the stored index has not changed in between.
  if (IsOneOf(quest, {3, 11, 14, 20, 21, 31, 32, 36})) StartSequence(ShowAds());
  UpdateSpawnedCharactersRotation();
  SetJoystickShown(false);
  isDialogueActive = true;
  startedPress_ = world().input().pressCount();
  autoAdvance_ = GameSettings::AutoAdvance(world().store());
  SetHudShown(false);
  if (animator) {
    animator->SetBool("isOpen", true);
    animator->SetBool("isClose", false);
  }
  if (bg_dialogue) bg_dialogue->gameObject().SetActive(true);
  // Null assets are skipped. If no line results, the DisplayNextDialogue call below goes straight
  // to EndDialogue, so the callback still runs.
  std::deque<const DialogueDetails*> queue;
  for (const Vorra_DialogueData* asset : dialogues)
    if (asset)
      for (const DialogueDetails& line : asset->dialogueDetails) queue.push_back(&line);
  dialogueDetailsQueue = std::move(queue);
  OnDialogueComplete = std::move(onComplete);
  DisplayNextDialogue();
}

void Vorra_DialogueManager::DisplayNextDialogue() {
  if (dialogueDetailsQueue.empty()) {
    EndDialogue();
    return;
  }
  // The reference stays valid after pop_front because the queue holds only pointers; the line
  // itself belongs to the asset.
  const DialogueDetails& line = *dialogueDetailsQueue.front();
  dialogueDetailsQueue.pop_front();
  PlayLineMusic(line);
  if (dialoguePlace) dialoguePlace->SetText(line.dialogueText);
  ShowSpeaker(line);
  PlayVoice(line.dialogueClip);
  RecordLine(line);
  if (line.isHavingBetweenCharacters) {
    // TakeVoiceWait must come after PlayVoice, since it measures the clip that PlayVoice has just
    // loaded. The return skips the portrait and the moving and ringing effects for this line.
    StartSequence(PlayThenSpawnAndMove(TakeVoiceWait()));
    return;
  }
  DisplayCharacter(line.character, line.direction);
  PlayCharacterAnimation(line.faceState);
  // Moving wins over ringing: a line with both flags set only moves.
  if (line.isMoving) {
    if (CurrentQuestIndex() == 36)
      MovingLineOfQuest36(line.whichOneMovingIndex);
    else
      MovingLine(line.whichOneMovingIndex);
  } else if (line.isRinging) {
    StartSequence(DialogueData_IsRinging());
  }
}

// A line that starts music and ends it too hears its own music stopped at once.
void Vorra_DialogueManager::PlayLineMusic(const DialogueDetails& line) {
  engine::AudioSource* main = TownSource(&GameManager::main_AudioSource);
  engine::AudioSource* situational = TownSource(&GameManager::situtational_AudioSource);
  if (!line.musicClip.empty()) {
    if (main && main->isPlaying()) main->Stop();
    if (situational) {
      situational->clip = world().resources().LoadAudioClip(line.musicClip);
      situational->loop = line.isLoop;
      situational->Play();
    }
  }
  // This runs after the clip is started, so a line with isEnd set hands back to the main music
  // whether or not it brought a clip. Main music that is already playing is left alone.
  if (line.isEnd) {
    if (situational && situational->isPlaying()) situational->Stop();
    if (main && !main->isPlaying()) main->Play();
  }
}

// A silent line still cuts the voice of the line before it.
void Vorra_DialogueManager::PlayVoice(const std::string& clipName) {
  // Cleared first, so a line with no source or no loaded clip waits for a tap even when
  // auto-advance is on.
  voiceToAdvance_ = false;
  if (!dialogue_AudioSource) return;
  dialogue_AudioSource->clip = LoadVoice(clipName);
  if (dialogue_AudioSource->clip) {
    dialogue_AudioSource->Play();
    voiceToAdvance_ = autoAdvance_;
  } else {
    dialogue_AudioSource->Stop();
  }
}

// With no voice the line's clip still plays, muted, so every wait on it keeps its length.
engine::AudioClipPtr Vorra_DialogueManager::LoadVoice(const std::string& clipName) {
  const VoiceMode mode = GameSettings::Voice(world().store());
  // Set on each load in both directions, so leaving the silent mode unmutes the source with the
  // next clip.
  if (dialogue_AudioSource) dialogue_AudioSource->mute = mode == VoiceMode::Silent;
  return GameSettings::LoadVoice(world().resources(), clipName, mode);
}

void Vorra_DialogueManager::HoldVoices() {
  // Only the first hold pauses. With the history opened over the pause panel the count goes 1, 2;
  // closing one page brings it to 1 and changes nothing, and closing the other brings it to 0 and
  // resumes the sources.
  if (holds_++ > 0) return;
  if (dialogue_AudioSource) dialogue_AudioSource->Pause();
  if (engine::AudioSource* ringing = TownSource(&GameManager::ringing_AudioSource))
    ringing->Pause();
}

void Vorra_DialogueManager::ReleaseVoices() {
  // A release without a matching hold is ignored, so the count cannot go negative and upset later
  // holds.
  if (holds_ == 0 || --holds_ > 0) return;
  if (dialogue_AudioSource) dialogue_AudioSource->UnPause();
  if (engine::AudioSource* ringing = TownSource(&GameManager::ringing_AudioSource))
    ringing->UnPause();
}

void Vorra_DialogueManager::RecordLine(const DialogueDetails& line) {
  if (!DialogueHistory::Instance || line.dialogueText.empty()) return;
  // A speaker missing from speakerNames is recorded with an empty name. The clip is kept by its
  // authored name, not as loaded audio, so the history page can load it in the voice mode chosen
  // at replay time.
  const auto name = speakerNames.find(line.character);
  DialogueHistory::Instance->Record({name == speakerNames.end() ? std::string() : name->second,
                                     line.dialogueText, line.dialogueClip},
                                    CurrentQuestIndex());
}

// Besides returning the clip length, or 0 without a clip, this turns input off. Update then
// advances for neither a tap nor a finished voice while the sequence is in charge of the line.
float Vorra_DialogueManager::TakeVoiceWait() {
  inputEnabled = false;
  if (!dialogue_AudioSource || !dialogue_AudioSource->clip) return 0;
  return static_cast<float>(dialogue_AudioSource->clip->length);
}

// The box, the voice and the flags are all reset before the callback runs. A callback that starts
// another dialogue opens the box again, and any reset placed after it would close or silence that
// new dialogue.
void Vorra_DialogueManager::EndDialogue() {
  if (animator) {
    animator->SetBool("isOpen", false);
    animator->SetBool("isClose", true);
  }
  if (IsOneOf(CurrentQuestIndex(), {6, 14, 25, 23})) StartSequence(ShowAds());
  SetJoystickShown(true);
  SetHudShown(true);
  if (bg_dialogue) bg_dialogue->gameObject().SetActive(false);
  New_QuestManager* quests = New_QuestManager::Instance;
  if (quests) quests->DeactivateActivateButtons();
  if (dialogue_AudioSource) dialogue_AudioSource->Stop();
  voiceToAdvance_ = false;
  isDialogueActive = false;
  if (dialoguePlace) dialoguePlace->SetText("");
  if (namePlate) namePlate->gameObject().SetActive(false);
  if (skeletonGraphic) skeletonGraphic->gameObject().SetActive(false);
  if (quests && quests->currentQuest && quests->currentQuest->isDialogueActiveWhileWalking)
    quests->StartSequence(quests->StartDialogueWithDelayWhileWalking());
  // The callback commonly starts the next dialogue, which replaces OnDialogueComplete while
  // it runs: run a copy.
  if (OnDialogueComplete) {
    const std::function<void()> callback = OnDialogueComplete;
    callback();
  }
}

void Vorra_DialogueManager::SetJoystickShown(bool shown) {
  GameManager* town = GameManager::Instance;
  if (town && town->player && town->player->joystick)
    town->player->joystick->gameObject().SetActive(shown);
}

void Vorra_DialogueManager::SetHudShown(bool shown) {
  if (!animator_UI) return;
  // An open side scene overrides a request to show the HUD. The two animator flags are then set as
  // opposites, so they are never both true.
  if (shown && GameManager::Instance && GameManager::Instance->SideSceneOpen()) shown = false;
  animator_UI->SetBool("appear", shown);
  animator_UI->SetBool("disappear", !shown);
}

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "dialogue/DialogueDetails.h"
#include "dialogue/Vorra_DialogueData.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Portrait;
class RectTransform;
class RtlText;
}  // namespace engine
class Vorra_CharacterBehaviour;

// Plays every conversation of the story: the box, the posed portrait, voice and situational
// music, one line per tap, and the scripted line effects (ringing, walk-offs, characters walking
// in), the advert pauses and the voice-only monologue the player hears while walking.
class Vorra_DialogueManager : public engine::Component {
 public:
  static Vorra_DialogueManager* Instance;

  static constexpr std::string_view kHanaKey = "isHanaFirst";
  static constexpr std::string_view kRajabKey = "isRajabSecond";
  static constexpr double kAdsDelaySeconds = 0.7;
  static constexpr double kMonologueGapSeconds = 0.8;
  static constexpr float kArriveDistance = 0.1f;
  static constexpr float kPortraitSideScale = 0.3f;

  bool isDialogueActive = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> animator_UI;
  engine::Ref<engine::Image> bg_dialogue;
  engine::Ref<engine::GameObject> characterHolder;
  engine::Ref<engine::RtlText> dialoguePlace;
  engine::Ref<engine::Portrait> skeletonGraphic;
  engine::Ref<engine::RectTransform> leftPos;
  engine::Ref<engine::RectTransform> rightPos;
  engine::Ref<engine::AudioSource> dialogue_AudioSource;
  // Who is speaking: a plate with the speaker's name, moved to the speaker's side each line.
  engine::Ref<engine::RectTransform> namePlate;
  engine::Ref<engine::RtlText> speakerName;
  std::map<Character, std::string> speakerNames;
  DialogueList firstDialogue;
  // Points into the authored content, which outlives the manager.
  std::deque<const DialogueDetails*> dialogueDetailsQueue;
  std::function<void()> OnDialogueComplete;
  bool inputEnabled = true;
  bool isWalkingDialogueActive = false;
  engine::SequenceHandle walkingDialogueRoutine;
  engine::Ref<Vorra_CharacterBehaviour> selectedCharacter;
  bool isHanaFirst = true;
  bool isRajabSecond = false;

  // A second start drops whatever the first had left, its callback included.
  void StartDialogue(const DialogueList& dialogues, std::function<void()> onComplete);
  void DisplayNextDialogue();
  void EndDialogue();
  void DisplayCharacter(Character character, Direction direction);
  void PlayCharacterAnimation(FaceState faceState);
  static std::string_view GetAnimationName(FaceState faceState);
  // The voice-only monologue; replaces one already playing.
  void PlayQuestDialogues(DialogueList dialogues);
  void UpdateSpawnedCharactersRotation();
  // A page over the line or the monologue (the history, the pause panel): the voice and a
  // ringing phone hold where they are until the last page closes. Game time stands still
  // meanwhile, so every wait on a clip keeps its length.
  void HoldVoices();
  void ReleaseVoices();
  void RecordLine(const DialogueDetails& line);
  // Start the returned sequence on this manager.
  engine::Sequence RingingThenStartDialogue(DialogueList dialogues,
                                            std::function<void()> onComplete);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int32_t CurrentQuestIndex() const;
  void SetJoystickShown(bool shown);
  void SetHudShown(bool shown);
  void ShowSpeaker(const DialogueDetails& line);
  void PlayLineMusic(const DialogueDetails& line);
  void PlayVoice(const std::string& clipName);
  engine::AudioClipPtr LoadVoice(const std::string& clipName);
  float TakeVoiceWait();
  void CloseBox();
  void OpenBox();
  void ResumeWithNextLine();
  void MovingLine(int32_t index);
  void MovingLineOfQuest36(int32_t index);
  void SaveState();

  engine::Sequence ShowAds();
  engine::Sequence PlayThenSpawnAndMove(float delay);
  engine::Sequence DialogueData_IsRinging();
  engine::Sequence WaitForAudioThenMoveAndContinue(engine::Ref<Vorra_CharacterBehaviour> mover,
                                                   engine::Vector3 targetPosition, float moveSpeed,
                                                   float waitTime);
  engine::Sequence WalkingMonologue(DialogueList dialogues);

  // The press down when a dialogue opens belongs to whatever opened it (a button takes its
  // click between frames, before the frame of its press), not to the first line.
  uint64_t startedPress_ = 0;
  // The player's choice, read as each dialogue opens: a voiced line advances when it ends.
  bool autoAdvance_ = false;
  bool voiceToAdvance_ = false;
  int holds_ = 0;
};

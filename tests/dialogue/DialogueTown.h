#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "characters/CharacterTemplate.h"
#include "dialogue/Vorra_DialogueData.h"
#include "quests/New_QuestData.h"
#include "support/TestWorld.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Portrait;
class RectTransform;
class RtlText;
}  // namespace engine
class GameManager;
class New_QuestManager;
class PlayerMovement;
class Vorra_CharacterBehaviour;
class Vorra_CharacterManager;
class Vorra_DialogueManager;

// A town cut down to what the dialogue manager talks to: the town controller with its music,
// ringing and avatar, the quest and character managers, the advert manager, and the dialogue
// box. Resources come from a folder of its own with clips of known length:
//   voice1, voice2, voice3 (seconds as named), theme (music, 20 s)
// and a portrait for every speaker that knows every expression.
class DialogueTown {
 public:
  static constexpr double kRingingSeconds = 2.5;
  static constexpr engine::Vector2 kLeftAnchor{300, 200};
  static constexpr engine::Vector2 kRightAnchor{1600, 200};

  // `before` adds objects to the scene ahead of the town's own, so they update first.
  explicit DialogueTown(int32_t questIndex = 5,
                        std::function<void(engine::Scene&)> before = nullptr);

  // Keeps the asset alive as long as the town; the manager's queue points into it.
  const Vorra_DialogueData* Asset(std::vector<DialogueDetails> lines);
  DialogueList List(std::vector<std::vector<DialogueDetails>> assets);
  // A story character standing at `at`, with its animator on its own object.
  Vorra_CharacterBehaviour* Character(engine::Vector3 at, float runSpeed = 2);

  // Opens the town again, as a restart does; the pointers below then name the new objects.
  void Reload();
  void Tap() { t.Tap(); }
  const std::string& text() const;
  bool boxOpen() const;
  bool hudShown() const;
  int advertRequests() const;

  TestWorld t;
  New_QuestData quest;  // the current quest
  CharacterTemplate walker{"walker", "", 1, 2, 2};

  GameManager* town = nullptr;
  PlayerMovement* player = nullptr;
  New_QuestManager* quests = nullptr;
  Vorra_CharacterManager* characters = nullptr;
  Vorra_DialogueManager* dialogue = nullptr;
  engine::Animator* box = nullptr;
  engine::Animator* hud = nullptr;
  engine::GameObject* backdrop = nullptr;
  engine::GameObject* characterHolder = nullptr;
  engine::Portrait* portrait = nullptr;
  engine::RectTransform* portraitRect = nullptr;
  engine::RectTransform* portraitParent = nullptr;
  engine::RtlText* dialoguePlace = nullptr;
  engine::AudioSource* voice = nullptr;
  engine::AudioSource* mainMusic = nullptr;
  engine::AudioSource* situational = nullptr;
  engine::AudioSource* ringing = nullptr;
  engine::GameObject* joystick = nullptr;
  engine::GameObject* graveFlower = nullptr;

 private:
  void Build(engine::Scene& scene);
  std::list<Vorra_DialogueData> assets_;
};

// One line of text, to be tuned by the caller.
DialogueDetails Line(std::string text, std::string voice = "");

#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "characters/CharacterTemplate.h"
#include "characters/PropTemplate.h"
#include "dialogue/Vorra_DialogueData.h"
#include "platform/Input.h"
#include "quests/New_QuestData.h"
#include "support/TestWorld.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GameManager;
class New_DialogueTrigger;
class New_QuestManager;
class PlayerMovement;
class Vorra_DialogueManager;

// A small "Gameplay" for the quest tests: the real town controller, quest, dialogue, character
// and coin components wired as the town wires them, a plain story of kQuests quests (edit
// `story` before Open), three hidden dialogue triggers and empty side scenes.
class QuestTown {
 public:
  static constexpr int kQuests = 43;
  static constexpr int kTriggers = 3;
  static constexpr double kRingSeconds = 3;
  static constexpr engine::Vector3 kQuestPlace{10, 0, 0};
  // Dialogue trigger k sits this way from the spawn point; walk there with kTriggerKeys[k].
  static constexpr std::array<engine::Vector3, kTriggers> kTriggerPlaces{
      engine::Vector3{0, 0, 8}, engine::Vector3{0, 0, -8}, engine::Vector3{-8, 0, 0}};
  static constexpr std::array<engine::Key, kTriggers> kTriggerKeys{
      engine::Key::Up, engine::Key::Down, engine::Key::Left};

  QuestTown();

  // A dialogue asset of `lines` lines, kept by the town.
  DialogueList Dialogue(int lines = 1);
  // Saved state as a player would have it, then the town opened and started.
  void Open(int currentIndex, int previousIndex, int coins = 1000);
  void Open(int currentIndex) { Open(currentIndex, currentIndex - 1); }

  // Holds a direction key until `until` holds or `seconds` pass; true if it held.
  bool Walk(engine::Key key, const std::function<bool()>& until, double seconds = 10);
  void Hold(engine::Key key, double seconds);
  bool WalkIntoQuestPlace();
  // Taps until the dialogue box has closed; false if it was still open after `maxTaps`.
  bool TapThroughDialogue(int maxTaps = 20);
  // The one quest button on screen, or null.
  engine::Button* ShownQuestButton() const;
  bool PressQuestButton();
  bool Accept();

  int current() const;
  int previous() const;
  int coins() const;
  int triggerIndex() const;
  bool SceneLoaded(std::string_view name) const;
  bool LogHas(std::string_view line) const;
  bool DialogueOpen() const;

  GameManager& town() const;
  New_QuestManager& quests() const;
  Vorra_DialogueManager& dialogue() const;
  PlayerMovement& avatar() const;
  New_DialogueTrigger& trigger(int k) const;
  bool Shown(const engine::GameObject* object) const;

  TestWorld game;
  std::vector<New_QuestData> story;
  CharacterTemplate figure{"figure", "figure", 3, 6, 3};
  PropTemplate prop{"prop", "prop"};
  engine::Button* acceptButton = nullptr;

 private:
  void Build(engine::Scene& scene);

  std::deque<Vorra_DialogueData> dialogues_;
};

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Gestures.h"
#include "autoplay/Transcript.h"
#include "autoplay/WalkGrid.h"
#include "content/Content.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

class PlayerMovement;

namespace autoplay {

// Plays the story from whatever the saved game holds to its ending, as a player would: it
// reads the game's state to decide, and acts only through the pointer (taps on buttons, on
// the haunted house's points and through dialogues, and the joystick), walking the paths
// it finds on the town's ground. It writes what happens to a transcript.
class Autoplay {
 public:
  static constexpr double kPressGap = 0.3;  // between two presses of the interface

  struct Settings {
    double readingSeconds = 2.0;  // a line stays this long (after its voice) before the tap
    double stallSeconds = 120;    // game time with nothing new: the play has stalled
    double questSeconds = 900;    // game time on one quest: the play has stalled
  };

  Autoplay(engine::World& world, const content::Content& content, Transcript& transcript,
           Settings settings);

  // Acts for the coming frame; false once the play is over (see status).
  bool Drive(engine::sdl::PointerRouter& pointer);
  // 0 when the menu opened after the story's ending; 1 when the play stalled (failure says
  // why, with the last lines of the transcript).
  int status() const { return failure_.empty() ? 0 : 1; }
  bool finished() const { return over_; }
  const std::string& failure() const { return failure_; }

 private:
  // Watching: what the transcript records and what counts as progress.
  void Observe();
  void ObserveDialogue();
  void ObserveQuest();
  void Progress();
  bool Stalled();
  // Acting.
  void Act();
  void ActInMenu();
  bool ActInDialogue();
  bool ActInHauntedHouse();
  void ActInTown();
  bool HandlePanels();
  bool ActInMarket();
  bool PressShown(std::initializer_list<const char*> names);
  bool TapControl(const engine::GameObject& control);
  void Earn();
  bool Work();
  bool EmptyACircle();
  void WalkTo(engine::Vector3 target);
  engine::Vector3 QuestTarget();
  // State.
  int QuestIndex() const;
  int Coins() const;
  bool InTown() const;
  PlayerMovement* Avatar() const;
  const std::string& SpeakerOf(const std::string& text) const;

  engine::World* world_;
  const content::Content* content_;
  Transcript* transcript_;
  Settings settings_;
  Gestures finger_;
  std::map<std::string, std::string, std::less<>> speakers_;  // line text -> speaker
  std::string failure_;
  bool over_ = false;

  // What was last seen.
  int quest_ = -1;
  std::string line_, scenes_;
  double lineShownAt_ = 0, nextAction_ = 0;
  bool monologue_ = false;
  double monologueAt_ = -1;
  // Progress clocks.
  double progressAt_ = 0, questAt_ = 0;
  int coins_ = 0;
  // Walking.
  const engine::Scene* gridScene_ = nullptr;
  int gridQuest_ = -1;
  std::optional<WalkGrid> grid_;
  std::vector<engine::Vector3> path_;
  engine::Vector3 pathTarget_;
  engine::Vector3 lastPosition_;
  double movedAt_ = 0;
  bool leaving_ = false;      // stepping out of the quest place to walk in again
  double pressedAt_ = -100;   // when a quest button was last pressed
  double pointReadyAt_ = -1;  // when the haunted house's shown point may be tapped
};

}  // namespace autoplay

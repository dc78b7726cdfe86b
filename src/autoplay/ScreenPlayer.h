#pragma once

#include <filesystem>
#include <string>

#include "autoplay/Gestures.h"
#include "autoplay/ScreenReading.h"
#include "autoplay/Transcript.h"

namespace autoplay {

// Plays the story as a newcomer would, from what the screen shows alone (the front end's
// record of each frame it draws): it reads and taps through dialogues, presses the buttons
// that appear, walks toward the rings and arrows it sees, taps the points drawn in the
// haunted house and serves at the market when the coins run short. It never looks at the
// game's state. When nothing it can see moves the story on for a while, it stops with
// "stuck: nothing on screen says what to do" and a picture of the screen.
class ScreenPlayer {
 public:
  static constexpr int kLookEvery = 4;  // frames between two looks at the screen, offscreen

  struct Settings {
    double readingSeconds = 1.5;  // a line stays this long before the tap
    double stuckSeconds = 240;    // game time with nothing new on screen
    double questSeconds = 900;    // game time under one quest title
  };

  ScreenPlayer(const DrawnFrame& frame, Transcript& transcript, Settings settings,
               std::filesystem::path stuckShot);

  // Acts for the coming frame at game time `now`; false once the play is over.
  bool Drive(engine::sdl::PointerRouter& pointer, double now);
  // 0 when the menu came back after the ending page; 1 when stuck (see failure).
  int status() const { return failure_.empty() ? 0 : 1; }
  bool finished() const { return over_; }
  const std::string& failure() const { return failure_; }

 private:
  void Observe(const ScreenReading& screen);
  void Act(const ScreenReading& screen);
  bool Press(const ScreenReading& screen, std::initializer_list<const char*> labels);
  bool TapOn(const DrawnThing& thing);
  bool ReadDialogue(const ScreenReading& screen);
  bool WatchAdvert(const ScreenReading& screen);
  bool AnswerQuestPanel(const ScreenReading& screen);
  bool ServeAtMarket(const ScreenReading& screen);
  bool TapHauntedPoint(const ScreenReading& screen);
  bool Work(const ScreenReading& screen);
  bool HeadedToWork() const;
  void Walk(const ScreenReading& screen);
  void WalkToward(engine::Vector2 from, engine::Vector2 to);
  void Watch();
  void Progress() { progressAt_ = now_; }

  const DrawnFrame* frame_;
  Transcript* transcript_;
  Settings settings_;
  std::filesystem::path stuckShot_;
  Gestures finger_;
  std::string failure_;
  bool over_ = false, sawEnding_ = false;
  long seen_ = -1;
  double now_ = 0, progressAt_ = 0, nextAction_ = 0;
  // What was last read.
  std::string title_, line_;
  long coins_ = -1;
  double lineAt_ = 0;
  // Earning: set when a price was more than the coins, until a day at the market is over.
  bool short_ = false;
  int tab_ = 0;
  // Walking: where the town lay round the avatar at the last look, and when he last moved.
  engine::Vector2 town_;
  bool moved_ = false;
  double movedAt_ = 0, detourUntil_ = 0, inRingSince_ = -1, stepOutUntil_ = 0;
  int detours_ = 0;
  int questRingTried_ = 0;
  int orders_ = 0;           // orders taken at the work place under this title
  bool delivering_ = false;  // an order in hand, seen at the post
  double titleAt_ = 0;  // when the title last changed  // times the quest's ring was stood on with
                        // nothing to press
};

}  // namespace autoplay

#pragma once

#include <string>
#include <vector>

#include "support/Town.h"

// Plays the town as a patient player would: taps through dialogues, walks to the current
// quest place, presses the quest button that shows and accepts the panel. Keeps a transcript
// of what it did, for a failing test to print.
class StoryPlayer {
 public:
  explicit StoryPlayer(Town& town);
  ~StoryPlayer();

  // Plays until the menu opens or `seconds` of game time have passed.
  void PlayUntilMenu(double seconds);
  const std::vector<std::string>& transcript() const { return transcript_; }
  std::string Transcript() const;

 private:
  void Act();
  bool PressFirstShown(std::initializer_list<const char*> buttons);
  void Note(std::string what);

  Town& town_;
  std::vector<std::string> transcript_;
  int lastIndex_ = -1;
  int loads_ = 0;
  double nextTap_ = 0;
};

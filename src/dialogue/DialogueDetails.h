#pragma once

#include <cstdint>
#include <string>

#include "dialogue/DialogueEnums.h"

// One line of an authored dialogue. Clip fields hold resource names; an empty name means
// the line has no such clip.
struct DialogueDetails {
  bool isMoving = false;
  int32_t whichOneMovingIndex = 0;
  bool isHavingBetweenCharacters = false;
  bool isRinging = false;
  Character character = Character::Rahim;
  Direction direction = Direction::Left;
  FaceState faceState = FaceState::Idle;
  bool isLoop = false;
  bool isEnd = false;
  std::string musicClip;
  std::string dialogueClip;
  std::string dialogueText;
};

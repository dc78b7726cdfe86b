#pragma once

#include <string>

// A story character that quests create in the town. `art` names the figure's picture.
struct CharacterTemplate {
  std::string id;
  std::string art;
  float speed = 0;
  float runSpeed = 0;
  float betweenSpawnSpeed = 0;
};

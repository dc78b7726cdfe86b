#pragma once

#include <vector>

#include "characters/CharacterTemplate.h"
#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "support/TestWorld.h"

// The least of a town the story characters need: the avatar, the character manager and a
// town controller that only names the avatar (it never wakes).
struct CharacterTown {
  CharacterTown();
  ~CharacterTown();

  void SetQuest(int index) { t.store.SetInt("currentQuestIndex", index); }
  Vorra_CharacterManager::Templates Figures(int count) const;
  static Vorra_CharacterManager::Points Points(std::vector<engine::Vector3> points) {
    return points;
  }
  static Vorra_CharacterManager::Rotations Rotations(int count) {
    return std::vector<engine::Quaternion>(count);
  }
  static bool Walking(const Vorra_CharacterBehaviour& c) { return c.animator->GetBool("walk"); }
  static bool Running(const Vorra_CharacterBehaviour& c) { return c.animator->GetBool("run"); }
  static engine::Vector3 Position(const Vorra_CharacterBehaviour& c) {
    return c.transform().position();
  }

  TestWorld t;
  std::vector<CharacterTemplate> templates;
  engine::GameObject& avatar;
  PlayerMovement& player;
  Vorra_CharacterManager& manager;
};

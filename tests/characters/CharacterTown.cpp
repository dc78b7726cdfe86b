/*
 * Builds the small world the character tests share, with four templates, an avatar and a manager
 * that watches it, and publishes a game controller for as long as the town lives.
 */
#include "characters/CharacterTown.h"

#include <string>

namespace {

std::vector<CharacterTemplate> MakeTemplates() {
  std::vector<CharacterTemplate> list;
  for (int i = 0; i < 4; ++i)
    list.push_back({"c" + std::to_string(i), "art", 0.5f, 2.0f, 1.0f + static_cast<float>(i)});
  return list;
}

}  // namespace

CharacterTown::CharacterTown()
    : templates(MakeTemplates()),
      avatar(t.world.CreateObject("Player")),
      player(avatar.AddComponent<PlayerMovement>()),
      manager(t.world.CreateObject("CharacterManager").AddComponent<Vorra_CharacterManager>()) {
  manager.playerTransform = &avatar;
  manager.distanceToRemove = 30;
  engine::GameObject& controller = t.world.CreateObject("GameManager");
  // Switched off before the component is added, so that adding it does not wake it.
  controller.SetActive(false);
  GameManager& town = controller.AddComponent<GameManager>();
  town.player = &player;
  GameManager::Instance = &town;
}

CharacterTown::~CharacterTown() {
  // The pointer is global and would otherwise dangle into the next test.
  GameManager::Instance = nullptr;
}

Vorra_CharacterManager::Templates CharacterTown::Figures(int count) const {
  std::vector<const CharacterTemplate*> list;
  // Points into the town's own templates: count may be at most 4, and the town must outlive the
  // list.
  for (int i = 0; i < count; ++i) list.push_back(&templates[i]);
  return list;
}

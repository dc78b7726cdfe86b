#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterTemplate.h"
#include "characters/PasserByTemplate.h"
#include "characters/PropTemplate.h"
#include "content/SceneLayout.h"
#include "dialogue/Vorra_DialogueData.h"
#include "economy/ShagerdOffers.h"
#include "fastfood/Category.h"
#include "gifts/GiftSettings.h"
#include "notes/NoteTexts.h"
#include "quests/New_QuestData.h"

namespace content {

template <typename T>
using ById = std::map<std::string, T, std::less<>>;

// Everything authored, loaded once and read-only afterwards. Records point into each other
// (a quest at its dialogues, a category's items are compared by address), so the object is
// never copied; hold it where it outlives the scenes that read it.
struct Content {
  Content() = default;
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  std::filesystem::path dir;
  std::vector<New_QuestData> quests;  // story order: the quest index is the position
  ById<Vorra_DialogueData> dialogues;
  ById<CharacterTemplate> characters;
  ById<PasserByTemplate> passersBy;
  ById<PropTemplate> props;
  std::vector<FastFood::Category> menu;  // tab order
  Norvane::GiftSettings gifts;
  ShagerdOffers apprentice;
  NoteTexts notes;
  ById<content::SceneLayout> scenes;  // by file name without ".json"

  const SceneLayout* Scene(std::string_view name) const;
};

}  // namespace content

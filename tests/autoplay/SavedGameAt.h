#pragma once

#include "platform/MemoryStore.h"
#include "support/Town.h"

// What a game saved at `index` holds: the story's one-time flags as the quests before it
// left them, and the dialogue triggers used up to there.
inline void SaveAt(Town& town, int index) {
  engine::MemoryStore& s = town.store;
  s.SetInt("currentQuestIndex", index);
  s.SetInt("previousQuestIndex", index - 1);
  int turns = 0;
  for (int i = 0; i < index; ++i) {
    const New_QuestData& q = town.content().quests[static_cast<size_t>(i)];
    if (q.isDialogueTrigger) turns += q.isRinging ? 2 : 1;
  }
  s.SetInt("currentTriggerIndex", turns);
  s.SetInt("DialogueTriggered", index > 3);
  s.SetInt("MarketLoadedBefore", index > 4);
  s.SetInt("YardHasLoaded", index > 39);
}

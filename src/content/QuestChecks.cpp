/*
 * Tests the loaded quest list against rules of the story's progress and appends a diagnostic for
 * what breaks them. CheckQuests runs the separate checks in turn; they read the same loaded
 * content, change nothing in it and share only the output list. A quest is known by its index,
 * which becomes the start of the JSON pointer in its report. The last check also walks the scenes,
 * because a dialogue may be named there instead of by a quest.
 */
#include <set>

#include "content/Checks.h"
#include "content/StoryRules.h"

namespace content {
namespace {

// The code switches behaviour at fixed indices up to 42; the haunted house's interior then
// advances one quest per waypoint and needs a quest at 42 + waypoints.
constexpr std::size_t kTwoMovingLinesQuest = 36;

// For messages only: an absent list reads "absent" and an empty one "0", a difference that Count
// drops.
template <typename T>
std::string Length(const std::optional<std::vector<T>>& list) {
  return list ? std::to_string(list->size()) : "absent";
}

// Absent and empty lists both count as 0, so leaving a list out matches giving it empty when
// lengths are compared.
template <typename T>
std::size_t Count(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

// The pointers lead into q, so q must outlive the result. They are never null themselves, but the
// list behind each may be absent, so callers test *list before using **list.
std::vector<const New_QuestData::OptionalDialogues*> DialogueListsOf(const New_QuestData& q) {
  return {&q.beforeBuyDialogues,
          &q.afterBuyDialogues,
          &q.dontHaveEnoughCoinDialogues,
          &q.backToGameplayFromAnyHome,
          &q.aalHomeInnerDialogue,
          &q.yardDialogues,
          &q.innerDialogues};
}

void CheckLength(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  std::size_t waypoints = InteriorWaypoints(c);
  // With kLastFixedIndex at 42, 5 waypoints need 42 + 1 + 5 = 48 quests. The message spells out "0
  // to 42", so that text has to change together with the constant.
  std::size_t needed = kLastFixedIndex + 1 + waypoints;
  if (c.quests.size() >= needed) return;
  out.push_back(loaded.At(
      files::Quests(c.dir), "/",
      "expected at least " + std::to_string(needed) +
          " quests (indices 0 to 42, then one per interior waypoint: " + std::to_string(waypoints) +
          "), found " + std::to_string(c.quests.size())));
}

void CheckOpening(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  // The second condition keeps a list of fewer than two quests from being read past its end;
  // CheckLength is what reports the shortage.
  for (std::size_t i = 0; i < 2 && i < c.quests.size(); ++i) {
    if (!c.quests[i].isDialogueTrigger) continue;
    std::string ptr = "/" + std::to_string(i) + "/isDialogueTrigger";
    out.push_back(loaded.At(files::Quests(c.dir), ptr,
                            "expected false (quests 0 and 1 are set up by the opening), found "
                            "true"));
  }
}

void CheckParallelLists(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  for (std::size_t i = 0; i < c.quests.size(); ++i) {
    const New_QuestData& q = c.quests[i];
    std::string ptr = "/" + std::to_string(i);
    // A set keeps equal numbers once, so more than one element means that at least two lengths
    // differ: 3, 3, 2 gives {2, 3}, while absent, empty, absent gives {0} and passes.
    std::set<std::size_t> spawn = {Count(q.spawnCharacters), Count(q.spawnPoints),
                                   Count(q.rotationSpawnPoints)};
    if (spawn.size() > 1) {
      std::size_t characters = Count(q.spawnCharacters);
      // Decides which consequence the message names. With 3 characters and 2 points a list is too
      // short and nobody is created; with 2 characters, 3 points and 2 rotations only the surplus
      // point goes unused.
      bool nobody = Count(q.spawnPoints) < characters || Count(q.rotationSpawnPoints) < characters;
      out.push_back(loaded.At(
          files::Quests(c.dir), ptr,
          "expected spawnCharacters, spawnPoints and rotationSpawnPoints of one length, found " +
              Length(q.spawnCharacters) + ", " + Length(q.spawnPoints) + ", " +
              Length(q.rotationSpawnPoints) +
              (nobody ? " (no character is created)" : " (the extra points are unused)"),
          Diagnostic::Severity::Warning));
    }
    // Same set test as above, but any mismatch has a single consequence here, so the message needs
    // no case distinction.
    std::set<std::size_t> between = {
        Count(q.charactersBetweenDialogues), Count(q.charactersBetweenRotationPoints),
        Count(q.charactersBetweenSpawnPoints), Count(q.charactersBetweenGoPoint)};
    if (between.size() > 1) {
      out.push_back(loaded.At(files::Quests(c.dir), ptr,
                              "expected the four charactersBetween... lists of one length, found " +
                                  Length(q.charactersBetweenDialogues) + ", " +
                                  Length(q.charactersBetweenRotationPoints) + ", " +
                                  Length(q.charactersBetweenSpawnPoints) + ", " +
                                  Length(q.charactersBetweenGoPoint) +
                                  " (the characters are skipped)",
                              Diagnostic::Severity::Warning));
    }
  }
}

void CheckMovingLines(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  // Quest 36 exists only when the list has at least 37 entries. A shorter list is left to
  // CheckLength.
  if (c.quests.size() <= kTwoMovingLinesQuest) return;
  std::size_t moving = 0;
  for (const auto* list : DialogueListsOf(c.quests[kTwoMovingLinesQuest])) {
    if (!*list) continue;
    for (const Vorra_DialogueData* dialogue : **list) {
      // Adds 1 for each moving line. The count runs over all seven lists together, and a dialogue
      // named in two of them counts twice. The pointers in a list are followed untested, so a list
      // must hold no null.
      for (const DialogueDetails& line : dialogue->dialogueDetails) moving += line.isMoving;
    }
  }
  if (moving <= 2) return;
  out.push_back(loaded.At(files::Quests(c.dir), "/36",
                          "expected at most two moving lines in the dialogues of quest 36 (the "
                          "first moves one of Hanna's group, the second one of Rajab's), found " +
                              std::to_string(moving)));
}

// A conversation-only quest completes after its opening dialogue, so a side-scene flag beside
// it never takes the player anywhere.
void CheckUnreachedScenes(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  for (std::size_t i = 0; i < c.quests.size(); ++i) {
    const New_QuestData& q = c.quests[i];
    const bool visits = q.isAtHome_Yard || q.isAtHome_Inner || q.isAtHome_AAL || q.isEndPart;
    // All three parts are needed for a report: the quest is conversation-only, it has at least one
    // scene flag, and neither isBlackPageAppear nor isAfterWhileAppear is set. Either of those two
    // exempts the quest.
    if (!q.isOnlyDialogue || !visits || q.isBlackPageAppear || q.isAfterWhileAppear) continue;
    out.push_back(loaded.At(files::Quests(c.dir), "/" + std::to_string(i) + "/isOnlyDialogue",
                            "expected false on a quest that visits a side scene (the quest ends "
                            "with its opening dialogue and the scene never opens), found true",
                            Diagnostic::Severity::Warning));
  }
}

// Far above any price of the story; a negative one would pay the player who accepts.
constexpr int32_t kMaxQuestPrice = 1000000;

void CheckPrices(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  for (std::size_t i = 0; i < c.quests.size(); ++i) {
    const New_QuestData& q = c.quests[i];
    // Each price travels with its field name, which ends the JSON pointer: a coinRequirement of -5
    // in quest 4 is reported at /4/coinRequirement. The names must therefore match the keys in the
    // quest file.
    for (const auto& [field, price] : {std::pair{"coinRequirement", q.coinRequirement},
                                       std::pair{"coinAfter_ADS", q.coinAfter_ADS}}) {
      // Both ends are allowed, so 0 and 1000000 pass and 1000001 does not. The message repeats the
      // limit as text and must follow kMaxQuestPrice.
      if (price >= 0 && price <= kMaxQuestPrice) continue;
      out.push_back(
          loaded.At(files::Quests(c.dir), "/" + std::to_string(i) + "/" + field,
                    "expected a price from 0 to 1000000 coins, found " + std::to_string(price)));
    }
  }
}

// Inserting into a set makes it harmless that several quests or scenes name the same dialogue.
void CollectUsed(const DialogueList& list, std::set<const Vorra_DialogueData*>& used) {
  used.insert(list.begin(), list.end());
}

// A dialogue no quest or scene names is almost always a misspelt reference elsewhere.
void CheckUnusedDialogues(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  // Use is tracked by address: the lists of quests and scenes point at the dialogues held in
  // c.dialogues. The loops must bind by reference, since a copied dialogue would have another
  // address and look unused.
  std::set<const Vorra_DialogueData*> used;
  for (const New_QuestData& q : c.quests) {
    for (const auto* list : DialogueListsOf(q)) {
      if (*list) CollectUsed(**list, used);
    }
  }
  for (const auto& [name, scene] : c.scenes) {
    for (const SceneObject& object : scene.objects) {
      for (const auto& [key, list] : object.dialogues) CollectUsed(list, used);
    }
  }
  for (const auto& [id, dialogue] : c.dialogues) {
    if (used.count(&dialogue)) continue;
    auto file = loaded.dialogueFiles.find(id);
    // Without a recorded source file there is no place to point the report at, so the dialogue is
    // passed over.
    if (file == loaded.dialogueFiles.end()) continue;
    out.push_back(loaded.At(
        file->second, ChildPointer("/", id),
        "expected every dialogue to be used, found " + Quoted(id) + " named by no quest or scene",
        Diagnostic::Severity::Warning));
  }
}

}  // namespace

// Each check guards its own indexing, so none depends on an earlier one having passed. Their order
// only sets the order in which diagnostics are appended.
void CheckQuests(const LoadedContent& loaded, Diagnostics& out) {
  CheckLength(loaded, out);
  CheckOpening(loaded, out);
  CheckParallelLists(loaded, out);
  CheckMovingLines(loaded, out);
  CheckPrices(loaded, out);
  CheckUnreachedScenes(loaded, out);
  CheckUnusedDialogues(loaded, out);
}

}  // namespace content

/*
 * Checks quests 0 to 4 against what the town's scene provides and which event completes them, and
 * then the supply of dialogue triggers for the whole story. CheckOpeningQuests makes one
 * StoryRules from the loaded content and the diagnostics list and passes it to four checks, which
 * read quests and report findings through it. The checks of single quests skip an index the story
 * does not have. The grave quest's trigger is checked from within the trigger count, because only
 * there is its turn known.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/Checks.h"
#include "content/StoryRules.h"
#include "economy/CoinManager.h"

// The first quests: the opening, the first purchase, the grave and the first work, each of
// which the town's code completes or sets up in its own way.
namespace content {
namespace {

// Quest indices count from 0 and are the same numbers the messages use: "quest 2" is s[2].
constexpr std::size_t kGraveQuest = 2;
constexpr std::size_t kWorkQuest = 3;
constexpr std::size_t kMarketQuest = 4;

// Returns nullptr both when the scene is missing and when the object is. CheckOpeningQuest reports
// that as a missing opening dialogue, while CheckWorkQuests skips its remaining checks.
const SceneObject* GameplayObject(const Content& c, std::string_view name) {
  const SceneLayout* town = c.Scene(kGameplayScene);
  return town ? town->Find(name) : nullptr;
}

// Keeps the order of the scene's objects, since a position in this list is compared with a trigger
// turn. The pointers refer into the loaded scene and must not outlive it.
std::vector<const SceneObject*> DialogueTriggers(const Content& c) {
  std::vector<const SceneObject*> triggers;
  if (const SceneLayout* town = c.Scene(kGameplayScene)) {
    for (const SceneObject& o : town->objects)
      if (o.tag == "DialogueTrigger") triggers.push_back(&o);
  }
  return triggers;
}

void CheckOpeningQuest(StoryRules& s) {
  if (!s.Has(0)) return;
  const New_QuestData& q = s[0];
  s.Expect(q.questActivateButton == QuestType::None, 0, "questActivateButton", "None",
           ButtonName(q.questActivateButton), "a new game plays the opening dialogue instead");
  // Only presence counts here: a dialogue list that is set but empty still makes the quest not
  // silent.
  const bool silent = !q.beforeBuyDialogues && !q.afterBuyDialogues && !q.yardDialogues &&
                      !q.innerDialogues && !q.aalHomeInnerDialogue;
  s.Expect(silent, 0, "beforeBuyDialogues", "no dialogues", "some",
           "quest 0 is set up but never played", Diagnostic::Severity::Warning);
  const SceneObject* manager = GameplayObject(s.content(), "dialogueManager");
  bool opening = false;
  if (manager) {
    const auto first = manager->dialogues.find("firstDialogue");
    opening = first != manager->dialogues.end() && !first->second.empty();
  }
  // One finding covers three cases: no dialogueManager, no firstDialogue entry, or an entry with
  // nothing in it.
  if (!opening)
    s.Report(files::Scene(s.content().dir, kGameplayScene), "/objects/dialogueManager",
             "expected the opening dialogue as dialogues/firstDialogue, found none");
}

void CheckFirstPurchase(StoryRules& s) {
  if (!s.Has(1)) return;
  const New_QuestData& q = s[1];
  const char* why = "the purchase tutorial follows the opening dialogue of quest 1";
  s.Expect(q.questActivateButton != QuestType::None, 1, "questActivateButton", "a button", "None",
           why);
  s.ExpectFlag(q.isOnlyDialogue, false, 1, "isOnlyDialogue", why);
  s.ExpectFlag(q.isBlackPageAppear || VisitsSideScene(q), false, 1, "isBlackPageAppear", why);
  // The higher of the two prices is tested, so that either can be paid: 50 and 80 are judged as
  // 80.
  const int32_t price = std::max(q.coinRequirement, q.coinAfter_ADS);
  s.Expect(price <= CoinManager::kStartingCoins, 1, "coinRequirement",
           "at most " + std::to_string(CoinManager::kStartingCoins), std::to_string(price),
           "the first purchase is paid from the starting coins");
}

// The walk-to trigger variant plays without completing the quest; the other two would
// complete quest 2 before the work place's refill does.
void CheckGraveTrigger(StoryRules& s, const std::vector<const SceneObject*>& triggers,
                       std::size_t graveTrigger) {
  const New_QuestData& q = s[kGraveQuest];
  // A turn past the last trigger has already been reported by CheckTriggerTurns; leaving here also
  // keeps the index below within the list.
  if (!q.isDialogueTrigger || graveTrigger >= triggers.size()) return;
  const char* why = "the work place's refill completes quest 2, not its trigger";
  s.ExpectFlag(q.isRinging, false, kGraveQuest, "isRinging", why);
  const SceneObject& trigger = *triggers[graveTrigger];
  // The presence of targetPoint is what marks a trigger as the walk-to variant.
  if (trigger.vectors.count("targetPoint")) return;
  s.Report(files::Scene(s.content().dir, kGameplayScene), "/objects/" + trigger.name,
           "expected a walk-to trigger (vectors/targetPoint) for quest 2, found none (" +
               std::string(why) + ")");
}

void CheckWorkQuests(StoryRules& s) {
  // Pairs each quest with the event that completes it; the text becomes the reason given in the
  // findings.
  const struct {
    std::size_t index;
    const char* by;
  } quests[] = {{kGraveQuest, "the work place's refill completes quest 2"},
                {kWorkQuest, "the work place's third emptied circle completes quest 3"},
                {kMarketQuest, "going to the market at quest 4 completes it"}};
  for (const auto& [index, by] : quests) {
    if (!s.Has(index)) continue;
    const New_QuestData& q = s[index];
    s.Expect(q.questActivateButton == QuestType::None, index, "questActivateButton", "None",
             ButtonName(q.questActivateButton), by);
    // Quest 2 may have a dialogue trigger, provided it is of the kind CheckGraveTrigger accepts.
    if (index != kGraveQuest)
      s.ExpectFlag(q.isDialogueTrigger, false, index, "isDialogueTrigger", by);
  }
  const SceneObject* work = GameplayObject(s.content(), kWorkPlaceObject);
  if (!work) return;
  const std::string file = files::Scene(s.content().dir, kGameplayScene);
  const auto between = work->dialogues.find("betweenGameplayDialogues");
  if (between == work->dialogues.end() || between->second.empty())
    s.Report(file, "/objects/workPlace",
             "expected the between-work dialogue as dialogues/betweenGameplayDialogues, found "
             "none (it completes quest 3)");
  if (work->Number("circles", 3) < 3)
    s.Report(file, "/objects/workPlace/numbers/circles",
             "expected at least 3 circles, found " +
                 std::to_string(int(work->Number("circles", 3))) +
                 " (the third emptied circle completes quest 3)");
}

// Each dialogue-trigger quest switches on the trigger whose turn it is; the ringing variant
// takes two turns.
void CheckTriggerTurns(StoryRules& s) {
  const std::vector<const SceneObject*> triggers = DialogueTriggers(s.content());
  std::size_t turn = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Quests without a trigger use up no turn.
    if (!s[i].isDialogueTrigger) continue;
    // With 3 triggers and trigger quests A, B (ringing) and C, the turns are 0, 1 and 3: C fails
    // and is reported as needing number 4.
    s.Expect(turn < triggers.size(), i, "isDialogueTrigger",
             "a dialogue trigger in the town (number " + std::to_string(turn + 1) + ")",
             std::to_string(triggers.size()) + " trigger(s)",
             "the triggers are taken in the order of the town's file");
    // Must run before `turn` moves on, while it still is the position of quest 2's own trigger.
    if (i == kGraveQuest) CheckGraveTrigger(s, triggers, turn);
    turn += s[i].isRinging ? 2 : 1;
  }
}

}  // namespace

void CheckOpeningQuests(const LoadedContent& loaded, Diagnostics& out) {
  StoryRules s(loaded, out);
  CheckOpeningQuest(s);
  CheckFirstPurchase(s);
  CheckWorkQuests(s);
  CheckTriggerTurns(s);
}

}  // namespace content

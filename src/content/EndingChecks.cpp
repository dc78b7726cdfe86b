#include <string>

#include "content/Checks.h"
#include "content/StoryRules.h"

// The haunted house and the ending: the day visit, the night, the interior's waypoints and
// the epilogue the interior leaves the game at.
namespace content {
namespace {

constexpr std::size_t kDayVisit = 39;
constexpr std::size_t kNightVisit = 41;
constexpr std::size_t kInterior = kLastFixedIndex;

void CheckVisits(StoryRules& s) {
  if (s.Has(kDayVisit)) {
    const New_QuestData& q = s[kDayVisit];
    const char* why = "quest 39 is the first look into the haunted yard";
    s.ExpectFlag(q.isAtHome_AAL, true, kDayVisit, "isAtHome_AAL", why);
    s.ExpectFlag(q.isOnlyDialogue, false, kDayVisit, "isOnlyDialogue", why);
    s.Expect(HasLines(q.yardDialogues), kDayVisit, "yardDialogues", "lines", "none", why);
  }
  if (s.Has(kNightVisit)) {
    const New_QuestData& q = s[kNightVisit];
    const char* why = "quest 41 takes the lantern into the yard at night";
    s.ExpectFlag(q.isEndPart, true, kNightVisit, "isEndPart", why);
    s.ExpectFlag(q.isOnlyDialogue, false, kNightVisit, "isOnlyDialogue", why);
    s.Expect(HasLines(q.afterBuyDialogues), kNightVisit, "afterBuyDialogues", "lines", "none",
             "the second visit of the yard opens with it");
  }
  if (s.Has(kInterior))
    s.Expect(HasLines(s[kInterior].aalHomeInnerDialogue), kInterior, "aalHomeInnerDialogue",
             "lines", "none", "the interior opens with it");
}

// From 42 on every quest's after-purchase dialogue plays at a waypoint; a game saved there
// resumes in the town, where the quest must still be one the player can finish.
void CheckInteriorAndEpilogue(StoryRules& s) {
  const std::size_t epilogue = kInterior + InteriorWaypoints(s.content());
  for (std::size_t i = kInterior; i <= epilogue && s.Has(i); ++i) {
    s.Expect(HasLines(s[i].afterBuyDialogues), i, "afterBuyDialogues", "lines", "none",
             i == kInterior
                 ? "the yard's walk to the door plays it"
                 : "the interior's waypoint " + std::to_string(i - kInterior) + " plays it");
    const New_QuestData& q = s[i];
    s.Expect(q.questActivateButton != QuestType::None || q.isDialogueTrigger, i,
             "questActivateButton", "a button", "None",
             i == epilogue ? "the epilogue is played in the town"
                           : "a game saved in the haunted house resumes in the town here");
  }
  if (s.size() <= epilogue + 1) return;
  s.Report(files::Quests(s.content().dir), ChildPointer("/", epilogue + 1),
           "expected the list to end after quest " + std::to_string(epilogue) +
               " (the interior leaves the game there and its completion ends the story), found " +
               std::to_string(s.size()) + " quests");
}

}  // namespace

void CheckEnding(const LoadedContent& loaded, Diagnostics& out) {
  StoryRules s(loaded, out);
  CheckVisits(s);
  CheckInteriorAndEpilogue(s);
}

}  // namespace content

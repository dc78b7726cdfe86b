#include <algorithm>
#include <string>
#include <vector>

#include "content/Checks.h"
#include "content/StoryRules.h"

// The middle of the story: resume points, the cuts, the walking monologues, the home visit,
// the props, Reza's return and the night of quests 32 to 36.
namespace content {
namespace {

constexpr std::size_t kFirstCut = 7;
constexpr std::size_t kHomeVisit = 15;
constexpr std::size_t kRezaReturns = 23;
constexpr std::size_t kFountain = 24;
constexpr std::size_t kHannaArrives = 32;
constexpr std::size_t kHannaLeaves = 36;
constexpr std::size_t kMonologues[] = {14, 21};
constexpr std::size_t kPropQuests[] = {15, 16, 17, 18, 19, 26, 27, 28, 29, 30};

// A town loaded at a saved index of [from, to] starts again at `from`.
struct Resume {
  std::size_t from, to;
};
constexpr Resume kResumes[] = {{6, 7}, {21, 22}, {32, 36}, {38, 39}};

// Quests replayed after a resume must not have moved the saved trigger turn on already.
void CheckResumes(StoryRules& s) {
  for (const Resume& r : kResumes) {
    for (std::size_t i = r.from; i < r.to && s.Has(i); ++i) {
      const std::string saved =
          std::to_string(i + 1) + (r.to > i + 1 ? " to " + std::to_string(r.to) : "");
      s.ExpectFlag(s[i].isDialogueTrigger, false, i, "isDialogueTrigger",
                   "a game saved at " + saved + " resumes at " + std::to_string(r.from) +
                       ", after this trigger's turn");
    }
  }
}

// A plain black page with the dialogue after it: the caption variant and the side scenes
// never reach the part that clears the stage (7) or shows Reza (23).
void CheckPlainCut(StoryRules& s, std::size_t i, const std::string& why) {
  if (!s.Has(i)) return;
  const New_QuestData& q = s[i];
  s.ExpectFlag(q.isBlackPageAppear, true, i, "isBlackPageAppear", why);
  s.ExpectFlag(q.isAfterWhileAppear, false, i, "isAfterWhileAppear", why);
  s.ExpectFlag(VisitsSideScene(q), false, i, "isAtHome_Yard", why);
  s.Expect(q.afterBuyDialogues.has_value(), i, "afterBuyDialogues", "a dialogue list", "none",
           "the cut plays it");
}

void CheckCuts(StoryRules& s) {
  CheckPlainCut(s, kFirstCut, "quest 7's cut clears the earlier characters");
  if (s.Has(kFirstCut)) {
    const New_QuestData& q = s[kFirstCut];
    const char* why = "quest 7 gives the player a new follower";
    s.ExpectFlag(q.isFollowing, true, kFirstCut, "isFollowing", why);
    s.Expect(q.spawnCharacters && !q.spawnCharacters->empty(), kFirstCut, "spawnCharacters",
             "a character", "none", why);
  }
  CheckPlainCut(s, kRezaReturns, "Reza appears during quest 23's cut");
  const SceneLayout* town = s.content().Scene(kGameplayScene);
  if (s.Has(kRezaReturns) && town && !town->Find("reza"))
    s.Report(files::Scene(s.content().dir, kGameplayScene), "/objects",
             "expected an object \"reza\", found none (quest 23's cut shows him)");
  if (s.Has(kFountain))
    s.ExpectFlag(s[kFountain].isDialogueTrigger, true, kFountain, "isDialogueTrigger",
                 "quest 24 switches the current trigger on whatever its flags");
}

void CheckMonologuesAndHome(StoryRules& s) {
  for (std::size_t i : kMonologues) {
    if (!s.Has(i)) continue;
    const char* why = "the quest starts with Rahim thinking aloud: its yardDialogues";
    s.Expect(HasLines(s[i].yardDialogues), i, "yardDialogues", "lines", "none", why);
    s.ExpectFlag(s[i].isAtHome_Yard, false, i, "isAtHome_Yard", why);
  }
  if (!s.Has(kHomeVisit)) return;
  const New_QuestData& q = s[kHomeVisit];
  const char* why = "quest 15 visits the home's yard, then its interior";
  s.ExpectFlag(q.isAtHome_Yard && q.isAtHome_Inner, true, kHomeVisit, "isAtHome_Inner", why);
  s.ExpectFlag(q.isOnlyDialogue, false, kHomeVisit, "isOnlyDialogue", why);
  s.Expect(HasLines(q.innerDialogues), kHomeVisit, "innerDialogues", "lines", "none", why);
}

void CheckProps(StoryRules& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool placed =
        std::find(std::begin(kPropQuests), std::end(kPropQuests), i) != std::end(kPropQuests);
    if (!placed) {
      s.Expect(s[i].spawnObj == nullptr, i, "spawnObj", "no prop", s[i].spawnObj ? "one" : "",
               "only quests 15-19 and 26-30 place their prop", Diagnostic::Severity::Warning);
      continue;
    }
    s.Expect(s[i].spawnObj != nullptr, i, "spawnObj", "a prop", "none",
             "quests 15-19 and 26-30 place one at objPos");
    s.ExpectFlag(s[i].isSpawnedObjMustDestroy, true, i, "isSpawnedObjMustDestroy",
                 "the prop stays in the town after its quest otherwise");
  }
}

std::size_t Spawned(const New_QuestData& q) {
  return q.spawnCharacters ? q.spawnCharacters->size() : 0;
}

std::vector<int32_t> MovingIndices(const New_QuestData& q) {
  std::vector<int32_t> indices;
  for (const auto* list :
       {&q.beforeBuyDialogues, &q.afterBuyDialogues, &q.yardDialogues, &q.innerDialogues}) {
    if (!*list) continue;
    for (const Vorra_DialogueData* dialogue : **list)
      for (const DialogueDetails& line : dialogue->dialogueDetails)
        if (line.isMoving) indices.push_back(line.whichOneMovingIndex);
  }
  return indices;
}

// Quest 36's first moving line walks entry i of Hanna's group (each character spawned at 32
// adds the whole list again), its second entry i of Rajab's, counted the same way and grown
// by the whole group at each moving line.
void CheckHannaAndRajab(StoryRules& s) {
  if (!s.Has(kHannaLeaves)) return;
  const New_QuestData& arrives = s[kHannaArrives];
  const New_QuestData& leaves = s[kHannaLeaves];
  s.Expect(Spawned(arrives) > 0, kHannaArrives, "spawnCharacters", "Hanna's group", "none",
           "quest 36 walks one of them off");
  s.Expect(Spawned(leaves) > 0, kHannaLeaves, "spawnCharacters", "Rajab's group", "none",
           "quest 36 walks one of them off");
  const std::size_t n = Spawned(arrives), m = Spawned(leaves);
  const std::size_t hana = n * (n + 1) / 2, rajab = m * (m + 1) / 2;
  const std::vector<int32_t> moving = MovingIndices(leaves);
  const std::size_t targets = leaves.movePoints ? leaves.movePoints->size() : 0;
  for (std::size_t k = 0; k < moving.size() && k < 2; ++k) {
    const auto i = static_cast<std::size_t>(std::max(moving[k], 0));
    const std::size_t group = (k + 1) * rajab;
    const bool ok = moving[k] >= 0 && i < hana && i < group && i < targets;
    s.Expect(ok, kHannaLeaves, "movePoints",
             "moving line " + std::to_string(k + 1) + " to pick an entry below " +
                 std::to_string(std::min({hana, group, targets})),
             "whichOneMovingIndex " + std::to_string(moving[k]),
             "the line would stay a plain line");
  }
}

// The characters of quest 32 must still stand when quest 36 walks them off: the removal
// check destroys earlier characters farther from the player than its distance.
void CheckHannaStaysNear(StoryRules& s) {
  const SceneLayout* town = s.content().Scene(kGameplayScene);
  const SceneObject* manager = town ? town->Find("characterManager") : nullptr;
  if (!manager || !manager->numbers.count("distanceToRemove") || !s.Has(kHannaLeaves)) return;
  const float reach = manager->Number("distanceToRemove", 0);
  const auto& points = s[kHannaArrives].spawnPoints;
  if (!points) return;
  for (std::size_t i = kHannaArrives + 1; i <= kHannaLeaves; ++i) {
    float farthest = 0;
    for (const engine::Vector3& p : *points)
      farthest = std::max(farthest, engine::Vector3::Distance(p, s[i].questPos));
    s.Expect(farthest <= reach, i, "questPos",
             "a place within " + std::to_string(int(reach)) + " of quest 32's characters",
             std::to_string(int(farthest)) + " away",
             "they are removed before quest 36 walks Hanna off");
  }
}

void CheckReturnDialogues(StoryRules& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    s.Expect(!HasLines(s[i].backToGameplayFromAnyHome), i, "backToGameplayFromAnyHome", "no lines",
             "some", "the town reloads before the return dialogue would start",
             Diagnostic::Severity::Warning);
  }
}

}  // namespace

void CheckMidStory(const LoadedContent& loaded, Diagnostics& out) {
  StoryRules s(loaded, out);
  CheckResumes(s);
  CheckCuts(s);
  CheckMonologuesAndHome(s);
  CheckProps(s);
  CheckHannaAndRajab(s);
  CheckHannaStaysNear(s);
  CheckReturnDialogues(s);
}

}  // namespace content

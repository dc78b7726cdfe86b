/*
 * Checks how the character manager turns parallel lists of templates, points and rotations into
 * copies in the world. The tests build a CharacterTown, set the quest where it matters, spawn, and
 * then compare two views: the manager's current list and the characters found in the world. The
 * two can differ, because a later spawn replaces the list but leaves the earlier copies standing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "characters/CharacterTown.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

struct SpawnCase {
  const char* name;
  // An absent number stands for an absent list, which is a different input from a list of length
  // 0.
  std::optional<int> templates, points, rotations;
  size_t created;
};

class SpawnRules : public testing::TestWithParam<SpawnCase> {};

}  // namespace

TEST_P(SpawnRules, CreateOneCopyPerTemplateOnlyWhenEveryListIsLongEnough) {
  const SpawnCase& c = GetParam();
  CharacterTown town;
  // One character from an earlier spawn is there first, so a refused spawn shows as a list gone
  // from 1 to 0: the list is emptied even when nothing is created.
  town.manager.SpawnCharacters(town.Figures(1), town.Points({{9, 0, 9}}), town.Rotations(1));
  ASSERT_EQ(town.manager.currentSpawnedCharacters.size(), 1u);
  auto sized = [](std::optional<int> n, auto make) {
    return n ? std::optional(make(*n)) : std::nullopt;
  };
  const auto templates = sized(c.templates, [&](int n) { return *town.Figures(n); });
  const auto points = sized(c.points, [](int n) { return std::vector<Vector3>(n); });
  const auto rotations = sized(c.rotations, [](int n) { return std::vector<Quaternion>(n); });
  town.manager.SpawnCharacters(templates, points, rotations);
  EXPECT_EQ(town.manager.currentSpawnedCharacters.size(), c.created);
  town.t.Step();
  // Copies of earlier quests are dropped from the list, never destroyed.
  EXPECT_EQ(town.t.world.FindObjectsOfType<Vorra_CharacterBehaviour>().size(), 1 + c.created);
}

// Surplus entries are ignored: 2 templates with 4 points and 3 rotations give 2 copies. A list
// that is too short refuses the whole spawn: 3, 3 and 2 give 0 copies, not 2.
INSTANTIATE_TEST_SUITE_P(Lists, SpawnRules,
                         testing::Values(SpawnCase{"ThreeOfEach", 3, 3, 3, 3},
                                         SpawnCase{"LongerPoints", 2, 4, 3, 2},
                                         SpawnCase{"OneRotationShort", 3, 3, 2, 0},
                                         SpawnCase{"OnePointShort", 3, 2, 3, 0},
                                         SpawnCase{"NoTemplates", 0, 3, 3, 0},
                                         SpawnCase{"TemplatesAbsent", std::nullopt, 3, 3, 0},
                                         SpawnCase{"PointsAbsent", 2, std::nullopt, 2, 0},
                                         SpawnCase{"RotationsAbsent", 2, 2, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnCharacters, CopiesStandAtTheirPointsWithTheirRotationsAndTemplateSpeeds) {
  CharacterTown town;
  const Quaternion turned = Quaternion::Euler(0, 180, 0);
  town.manager.SpawnCharacters(town.Figures(2), town.Points({{1, 0, 2}, {3, 0, 4}}),
                               std::vector<Quaternion>{Quaternion::Identity(), turned});
  const auto& spawned = town.manager.currentSpawnedCharacters;
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[1]->gameObject().name, "c1");
  EXPECT_EQ(town.Position(*spawned[1]), (Vector3{3, 0, 4}));
  EXPECT_EQ(spawned[1]->transform().rotation(), turned);
  EXPECT_EQ(spawned[1]->runSpeed, 2.0f);
  // Template i has the speed 1 + i here, so 2 shows that the second copy took its values from the
  // second template.
  EXPECT_EQ(spawned[1]->betweenSpawnSpeed, 2.0f);
  EXPECT_NE(spawned[1]->animator.get(), nullptr);
}

TEST(SpawnCharacters, QuestGroupsCollectTheGrowingListAfterEachCopy) {
  struct GroupCase {
    int quest, figures;
    std::vector<int> hana, rajab;
  };
  // The whole current list is added to the group after each copy, so early copies repeat: at quest
  // 32 three figures add {0}, then {0, 1}, then {0, 1, 2}.
  for (const GroupCase& c : {GroupCase{32, 3, {0, 0, 1, 0, 1, 2}, {}},
                             GroupCase{36, 2, {}, {0, 0, 1}}, GroupCase{35, 2, {}, {}}}) {
    SCOPED_TRACE(c.quest);
    CharacterTown town;
    town.SetQuest(c.quest);
    std::vector<Vector3> points(c.figures);
    town.manager.SpawnCharacters(town.Figures(c.figures), points, town.Rotations(c.figures));
    // Gives the group's members as indexes into the current list, so order and repeats can be
    // compared as plain numbers.
    auto positions = [&](const Vorra_CharacterManager::CharacterList& group) {
      std::vector<int> at;
      for (const auto& member : group)
        for (size_t i = 0; i < town.manager.currentSpawnedCharacters.size(); ++i)
          if (member == town.manager.currentSpawnedCharacters[i]) at.push_back(i);
      return at;
    };
    EXPECT_EQ(positions(town.manager.hana), c.hana);
    EXPECT_EQ(positions(town.manager.rajab), c.rajab);
  }
}

TEST(SpawnBetweenCharacters, AppendsToTheQuestManagersListWithoutEmptyingAnything) {
  CharacterTown town;
  town.manager.SpawnCharacters(town.Figures(1), town.Points({{}}), town.Rotations(1));
  town.manager.SpawnBetweenCharacters(town.Figures(2), town.Points({{5, 0, 0}, {6, 0, 0}}),
                                      town.Rotations(2));
  EXPECT_EQ(town.manager.currentSpawnedCharacters.size(), 1u);
  town.t.Step();
  // One from the first spawn and two from the second, which stand in the world although the
  // current list does not hold them.
  EXPECT_EQ(town.t.world.FindObjectsOfType<Vorra_CharacterBehaviour>().size(), 3u);
}

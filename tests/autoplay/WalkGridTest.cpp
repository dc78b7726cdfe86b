#include <gtest/gtest.h>

#include "autoplay/WalkGrid.h"
#include "platform/Scene.h"
#include "support/Town.h"

namespace {

using autoplay::WalkGrid;
using engine::Vector3;

bool ClearAlong(const WalkGrid& grid, Vector3 from, const std::vector<Vector3>& path) {
  for (const Vector3& to : path) {
    for (int i = 0; i <= 40; ++i)
      if (grid.Blocked(from + (to - from) * (static_cast<float>(i) / 40))) return false;
    from = to;
  }
  return true;
}

class TownGround : public testing::Test {
 protected:
  void SetUp() override {
    town.OpenTownAt(5);
    town.Step();
    grid.emplace(WalkGrid::Of(*town.world.activeScene()));
  }
  Town town;
  std::optional<WalkGrid> grid;
};

// The tea house stands between the two points: the way goes round it and never through.
TEST_F(TownGround, PathGoesRoundABuilding) {
  const Vector3 house = town.world.Find("teahouse")->transform().position();
  const Vector3 from = house - Vector3{0, 0, 5}, to = house + Vector3{0, 0, 5};
  ASSERT_TRUE(grid->Blocked(house));
  const std::vector<Vector3> path = grid->Path(from, to);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), to);
  EXPECT_TRUE(ClearAlong(*grid, from, path));
  EXPECT_GT(path.size(), 1u);  // a straight line would cross the house
}

// Open ground (the road) is crossed in one straight line.
TEST_F(TownGround, OpenGroundIsOneStraightLine) {
  const std::vector<Vector3> path = grid->Path({40, 0, 5}, {60, 0, 6});
  ASSERT_EQ(path.size(), 1u);
  EXPECT_EQ(path.back(), (Vector3{60, 0, 6}));
}

// A goal inside a building leads to the free ground beside it.
TEST_F(TownGround, GoalInsideABuildingEndsBesideIt) {
  const Vector3 house = town.world.Find("teahouse")->transform().position();
  const Vector3 from = house - Vector3{0, 0, 12};
  const std::vector<Vector3> path = grid->Path(from, house);
  ASSERT_FALSE(path.empty());
  EXPECT_FALSE(grid->Blocked(path.back()));
  EXPECT_LT(engine::Vector3::Distance(path.back(), house), 5.0f);
  EXPECT_TRUE(ClearAlong(*grid, from, path));
}

// Just before the gate, where its closed leaf stands in the way.
bool DoorwayBlockedAt(int questIndex) {
  Town town;
  town.OpenTownAt(questIndex);
  town.Step();
  const Vector3 gate = town.world.Find("closedGate")
                           ? town.world.Find("closedGate")->transform().position()
                           : town.world.Find("openedGate")->transform().position();
  return WalkGrid::Of(*town.world.activeScene()).Blocked(gate - Vector3{0, 0, 1});
}

// The closed gate stands in the haunted house's doorway until quest 39 opens it.
TEST(WalkGridGate, TheOpenedGateLetsThePathThrough) {
  EXPECT_TRUE(DoorwayBlockedAt(38));
  EXPECT_FALSE(DoorwayBlockedAt(41));
}

}  // namespace

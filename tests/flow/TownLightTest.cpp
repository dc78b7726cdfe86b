#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "quests/New_QuestManager.h"
#include "support/Town.h"

namespace {

enum class Hour { Day, Dusk, Night };

Hour HourOf(const engine::Color& light) {
  if (light.r == 1 && light.g == 1 && light.b == 1) return Hour::Day;
  return light.r > light.b ? Hour::Dusk : Hour::Night;
}

struct Case {
  int quest;
  Hour hour;
};

class TownLight : public testing::TestWithParam<Case> {};

// The town is lit as the story's hour: day, the evening of the labour's first pains (31), the
// night of the lantern (40), and the morning of the epilogue (45).
TEST_P(TownLight, FollowsTheStorysHour) {
  Town town;
  town.OpenTownAt(GetParam().quest);
  town.Step(2);
  EXPECT_EQ(HourOf(town.world.activeCamera()->ambientLight), GetParam().hour);
}

INSTANTIATE_TEST_SUITE_P(Quests, TownLight,
                         testing::Values(Case{30, Hour::Day}, Case{31, Hour::Dusk},
                                         Case{39, Hour::Dusk}, Case{40, Hour::Night},
                                         Case{44, Hour::Night}, Case{45, Hour::Day}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return "Quest" + std::to_string(info.param.quest);
                         });

TEST(TownLightChange, NightFallsWhileTheTownIsOpen) {
  Town town;
  town.OpenTownAt(39);
  town.Step(2);
  New_QuestManager::Instance->SetCurrentQuestIndex(40);
  town.Step();
  EXPECT_EQ(HourOf(town.world.activeCamera()->ambientLight), Hour::Night);
}

}  // namespace

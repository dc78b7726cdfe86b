#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "autoplay/SavedGameAt.h"
#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "platform/sdl/PlaceRing.h"
#include "support/Town.h"

namespace {

class DialogueTriggerRing : public testing::TestWithParam<int> {};

// A story moment played by walking in (the grave at quest 2, the fountain at quest 24) starts
// wherever the avatar stands on the ring drawn round the quest's place, just inside its rim, and
// already a step in front of its near rim, where his figure covers the ring (step 8).
TEST_P(DialogueTriggerRing, AnywhereOnTheDrawnRingStartsTheMoment) {
  for (int step = 0; step <= 8; ++step) {
    Town town;
    SaveAt(town, GetParam());
    town.OpenTownAt(GetParam());
    town.RunFor(0.2);
    const auto places = town.world.FindGameObjectsWithTag("QuestPlace");
    ASSERT_FALSE(places.empty());
    const float radius = engine::sdl::PlaceRingRadius(*places.front()) * 0.95f;
    const engine::Vector3 centre = places.front()->transform().position();
    PlayerMovement& avatar = *GameManager::Instance->player;
    const float a = std::numbers::pi_v<float> * static_cast<float>(step) / 4;
    const engine::Vector3 at = step < 8 ? engine::Vector3{std::cos(a), 0, std::sin(a)} * radius
                                        : engine::Vector3{0, 0, -(radius + 0.8f)};
    avatar.transform().SetPosition(centre + at);
    town.Step(3);
    EXPECT_FALSE(avatar.canMove) << "quest " << GetParam() << ", "
                                 << (step < 8 ? std::to_string(step * 45) + " degrees"
                                              : "in front");
  }
}

INSTANTIATE_TEST_SUITE_P(WalkIns, DialogueTriggerRing, testing::Values(2, 24),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Quest" + std::to_string(info.param);
                         });

}  // namespace

#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "flow/TownInput.h"
#include "support/Town.h"

namespace {

engine::Vector3 PositionOf(Town& town, std::string_view tag) {
  const auto found = town.world.FindGameObjectsWithTag(tag);
  return found.empty() ? engine::Vector3{-1000, 0, 0} : found.front()->transform().position();
}

// The grave's dialogue leaves quest 2 open for the grocer's work place to complete: the ring
// and arrow a player follows must lead on there, not stay on the grave.
TEST(AfterTheGrave, TheQuestsRingMovesOnToTheWorkPost) {
  Town town;
  town.OpenTownAt(2);
  town.RunFor(0.5);
  PlayerMovement& avatar = *GameManager::Instance->player;
  const engine::Vector3 grave = PositionOf(town, "QuestPlace");
  WalkTo(town, avatar, grave, 0.5f, 8);  // the trigger takes the avatar on to the grave's side
  ASSERT_FALSE(avatar.canMove) << "the grave's dialogue plays";
  ASSERT_TRUE(TapUntil(
      town, [&] { return avatar.canMove; }, 80))
      << "the grave's dialogue ends";
  town.RunFor(0.2);
  EXPECT_EQ(town.questIndex(), 2) << "the work place completes the quest, not the grave";
  const engine::Vector3 ring = PositionOf(town, "QuestPlace");
  EXPECT_EQ(ring, PositionOf(town, "WorkPost"));
}

}  // namespace

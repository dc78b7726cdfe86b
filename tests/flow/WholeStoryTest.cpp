#include <gtest/gtest.h>

#include "flow/FixtureStory.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "flow/StoryPlayer.h"

namespace {

// From a new game to the ending, through the home's yard and interior, with the player's
// own means only.
TEST(WholeStory, NewGameToTheEndingThroughTheHome) {
  Town town(WriteFixtureStory().string());
  town.Open(scenes::kGameplay);
  StoryPlayer player(town);
  bool yard = false, inner = false;
  const int yardVisit = town.world.sceneLoaded.Subscribe([&](const std::string& name) {
    yard |= name == scenes::kHomeYard;
    inner |= name == scenes::kHomeInner;
  });
  player.PlayUntilMenu(900);
  town.world.sceneLoaded.Unsubscribe(yardVisit);
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kMenu) << player.Transcript();
  EXPECT_EQ(town.questIndex(), 42) << player.Transcript();
  EXPECT_EQ(town.store.GetInt("EndGameVisited"), 1);
  EXPECT_TRUE(yard) << player.Transcript();
  EXPECT_TRUE(inner) << player.Transcript();
}

}  // namespace

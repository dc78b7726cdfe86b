/*
 * Starts two of the town's sequences by hand and follows the black page, its sound and the loaded
 * scene on the game clock. The purchase sequence plays a dialogue first and ends in the haunted
 * yard; the interior one leaves the page on and loads neither haunted scene.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "quests/QuestTown.h"

namespace {

constexpr int kQuest = 9;
constexpr double kFrame = TestWorld::kFrame;
// The fixture's black-page sound lasts this long.
constexpr double kSoundSeconds = 2;

class BlackPageSound : public ::testing::Test {
 protected:
  BlackPageSound() { town.Open(kQuest); }

  bool BlackPage() const { return town.Shown(town.town().blackPage.get()); }
  bool SoundPlaying() const { return town.town().tir_O_Takhte_AudioSource->isPlaying(); }

  QuestTown town;
};

// The sound's wait runs beside the dialogue: a slow reader does not lengthen the black page.
TEST_F(BlackPageSound, AfterAPurchaseTheDialogueThenTheSoundThenTheHauntedYard) {
  GameManager& gm = town.town();
  const double start = town.game.world.time();
  gm.StartSequence(gm.AfterBuyBlackPageSound());
  ASSERT_TRUE(town.DialogueOpen());
  EXPECT_FALSE(BlackPage());

  // One second passes before the dialogue is tapped away. The page must still go 2 seconds after
  // the start; a wait begun after the dialogue would end at 3 or later.
  town.game.RunFor(1);
  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_TRUE(BlackPage());
  EXPECT_TRUE(SoundPlaying());

  while (BlackPage() && town.game.world.time() - start < 5) town.game.Step();
  EXPECT_NEAR(town.game.world.time() - start, kSoundSeconds, 2 * kFrame);
  EXPECT_FALSE(town.SceneLoaded(scenes::kYardAal));
  // The yard is not loaded yet when the page goes off; it arrives within two more frames.
  town.game.Step(2);
  EXPECT_TRUE(town.SceneLoaded(scenes::kYardAal));
  EXPECT_FALSE(BlackPage());
}

TEST_F(BlackPageSound, InsideTheHauntedHouseThePageStaysOn) {
  GameManager& gm = town.town();
  gm.StartSequence(gm.InteriorBlackPageSound());
  EXPECT_TRUE(BlackPage());
  EXPECT_TRUE(SoundPlaying());
  town.game.RunFor(kSoundSeconds + 1);
  EXPECT_TRUE(BlackPage());
  EXPECT_FALSE(town.SceneLoaded(scenes::kYardAal));
  EXPECT_FALSE(town.SceneLoaded(scenes::kHomeAal));
}

}  // namespace

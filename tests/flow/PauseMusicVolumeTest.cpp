/*
 * Checks how the town pauses and how music and volume behave across scenes. The pause tests open
 * the town at quest 5, press buttons by name and compare game time with the time that passes in
 * RunFor, which goes on while the time scale is 0. The audio tests mostly begin at the start-up
 * scene, because the managers they need come from there, and follow a volume from store or slider
 * to the mixer's decibels and back to the disk.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/MainMusicManager.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "support/Town.h"

namespace {

// Looks through the loaded scenes' object lists without regard to whether an object is active,
// which the tests need to read activeSelf() on a closed pause panel. The first match wins, and an
// unknown name throws.
engine::GameObject& Object(const Town& town, std::string_view name) {
  for (const engine::Scene* scene : town.world.loadedScenes())
    for (const auto& go : scene->objects())
      if (go->name == name) return *go;
  throw std::runtime_error("no object " + std::string(name));
}

bool Press(const Town& town, std::string_view name) {
  return Object(town, name).GetComponent<engine::Button>()->Press();
}

std::string SceneName(const Town& town) {
  return town.world.activeScene()->name();
}

float Level(const Town& town, std::string_view parameter) {
  // Starts at a level that no test here expects, so an unfilled value cannot pass for a real one.
  float db = 1234;
  EXPECT_TRUE(town.world.mixer().GetFloat(parameter, db)) << parameter;
  return db;
}

TEST(Pause, FreezesARunningWaitWhileTheInterfaceAnswers) {
  Town town;
  town.OpenTownAt(5);
  GameManager::Instance->LoadMainMenu();  // the menu after 6 s of game time
  town.RunFor(1);
  ASSERT_TRUE(Press(town, "pauseButton"));
  EXPECT_TRUE(Object(town, "pauseBG").activeSelf());
  EXPECT_EQ(town.world.timeScale(), 0);
  // Far more than the 5 s still to wait: a countdown that ignored the time scale would end in
  // here.
  town.RunFor(20);
  EXPECT_EQ(SceneName(town), scenes::kGameplay);
  ASSERT_TRUE(Press(town, "resumeButton"));
  EXPECT_FALSE(Object(town, "pauseBG").activeSelf());
  // Game time is now 1 + 4.8 = 5.8 s, just short of the 6 s; the next 0.4 s makes 6.2 s and brings
  // the menu. The 20 s of pause count for nothing.
  town.RunFor(4.8);
  EXPECT_EQ(SceneName(town), scenes::kGameplay);
  town.RunFor(0.4);
  EXPECT_EQ(SceneName(town), scenes::kMenu);
}

TEST(Pause, BackToMenuFromThePauseArrivesAfterTwoSecondsAtNormalSpeed) {
  Town town;
  town.OpenTownAt(5);
  ASSERT_TRUE(Press(town, "pauseButton"));
  ASSERT_TRUE(Press(town, "backToMenuButton"));
  // The scale must be back at once, since a wait in game time would never end at scale 0.
  EXPECT_EQ(town.world.timeScale(), 1);
  town.RunFor(1.9);
  EXPECT_EQ(SceneName(town), scenes::kGameplay);
  town.RunFor(0.2);
  EXPECT_EQ(SceneName(town), scenes::kMenu);
  EXPECT_EQ(town.world.timeScale(), 1);
}

// A phone takes the game away without warning: what was played is saved at once, the town
// pauses, and only the player's tap on resume brings it back.
TEST(Pause, GoingToTheBackgroundSavesAndPausesUntilThePlayerResumes) {
  Town town;
  town.OpenTownAt(5);
  // Set without a flush, so finding 777 on the disk below shows that going to the background wrote
  // it.
  town.store.SetInt("Coins", 777);
  town.world.EnterBackground();
  EXPECT_EQ(town.store.disk()->values.at("Coins"), engine::StoreValue(777));
  EXPECT_TRUE(Object(town, "pauseBG").activeSelf());
  EXPECT_EQ(town.world.timeScale(), 0);
  town.world.EnterBackground();  // focus lost, then minimised: still one pause
  town.RunFor(5);
  EXPECT_EQ(town.world.timeScale(), 0);
  // One press must undo both calls. Had the second one remembered the scale of 0 as the one to
  // restore, the town would stay frozen here.
  ASSERT_TRUE(Press(town, "resumeButton"));
  EXPECT_FALSE(Object(town, "pauseBG").activeSelf());
  EXPECT_EQ(town.world.timeScale(), 1);
}

TEST(Pause, ManyPressesOfBackToMenuLeaveOnce) {
  Town town;
  town.OpenTownAt(5);
  int menus = 0;
  town.world.sceneLoaded.Subscribe(
      [&](const std::string& name) { menus += name == scenes::kMenu; });
  ASSERT_TRUE(Press(town, "pauseButton"));
  ASSERT_TRUE(Press(town, "backToMenuButton"));
  ASSERT_TRUE(Press(town, "backToMenuButton"));
  town.RunFor(1);
  ASSERT_TRUE(Press(town, "backToMenuButton"));
  // A second departure begun by the press at 1 s would arrive about 2 s later; running on to 4 s
  // lets it be counted in `menus`.
  town.RunFor(3);
  EXPECT_EQ(SceneName(town), scenes::kMenu);
  EXPECT_EQ(menus, 1);
}

// The game from its start-up scene, so that the audio and music managers exist.
class GameAudio : public ::testing::Test {
 protected:
  GameAudio() { town.Open(scenes::kStartup); }
  // Looked up afresh at each call. The manager comes from the start-up scene and has to outlive
  // the loads that replace it.
  engine::AudioSource& music() const {
    return *town.world.FindObjectOfType<MainMusicManager>()->main_AudioSource;
  }
  void Load(std::string_view scene, bool additive = false) {
    if (additive)
      town.world.LoadSceneAdditive(scene);
    else
      town.world.LoadScene(scene);
    town.Step(3);
  }

  Town town;
};

TEST_F(GameAudio, MusicFollowsTheScenesAndTheQuestIndex) {
  // The index goes into the store before the load, because the music is judged as soon as the town
  // is in: silent at 0, playing at 7.
  town.store.SetInt("currentQuestIndex", 0);
  Load(scenes::kGameplay);
  EXPECT_FALSE(music().isPlaying()) << "a new game's town is silent";
  town.store.SetInt("currentQuestIndex", 7);
  Load(scenes::kGameplay);
  ASSERT_TRUE(music().isPlaying());
  town.RunFor(0.2);
  const double before = music().time();  // the clip is short: stay within its first loop
  Load(scenes::kMarket);
  EXPECT_TRUE(music().isPlaying()) << "other scenes leave it alone";
  EXPECT_GT(music().time(), before);
  Load(scenes::kGameplay);
  EXPECT_LT(music().time(), before) << "the town restarts it from its beginning";
  for (std::string_view side :
       {scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal, scenes::kHomeAal}) {
    // Going back to the town first gets the music playing again, so each side scene is seen to
    // stop it.
    Load(scenes::kGameplay);
    ASSERT_TRUE(music().isPlaying());
    Load(side, true);
    EXPECT_FALSE(music().isPlaying()) << side;
  }
}

TEST_F(GameAudio, AnEmptyStoreStartsAtFullVolume) {
  EXPECT_FLOAT_EQ(Level(town, "MusicVolume"), 0);
  EXPECT_FLOAT_EQ(Level(town, "SFXVolume"), 0);
  town.store.SetInt("currentQuestIndex", 5);
  Load(scenes::kGameplay);
  ASSERT_TRUE(Press(town, "pauseButton"));
  ASSERT_TRUE(Press(town, "settingsButton"));
  town.Step();
  // The slider is linear and the mixer in decibels: 1 on the slider is the 0 dB checked above.
  EXPECT_FLOAT_EQ(Object(town, "musicSlider").GetComponent<engine::Slider>()->value(), 1);
  EXPECT_FLOAT_EQ(Object(town, "sfxAndDialogsSlider").GetComponent<engine::Slider>()->value(), 1);
}

TEST_F(GameAudio, SlidersSetTheMixerInDecibelsAndZeroIsSilence) {
  town.store.SetInt("currentQuestIndex", 5);
  Load(scenes::kGameplay);
  ASSERT_TRUE(Press(town, "pauseButton"));
  ASSERT_TRUE(Press(town, "settingsButton"));
  town.Step();
  engine::Slider& musicSlider = *Object(town, "musicSlider").GetComponent<engine::Slider>();
  engine::Slider& sfxSlider = *Object(town, "sfxAndDialogsSlider").GetComponent<engine::Slider>();
  musicSlider.SetValue(0.5f);
  // 20 * log10(0.5) is about -6.02.
  EXPECT_NEAR(Level(town, "MusicVolume"), -6.02f, 0.01f);
  EXPECT_FLOAT_EQ(town.store.GetFloat("MusicVolume"), 0.5f);
  sfxSlider.SetValue(0);
  const float silent = Level(town, "SFXVolume");
  // The logarithm of 0 is minus infinity, so zero needs a finite floor. The gain must still be
  // exactly 0, where -80 dB worked out plainly would leave 0.0001.
  EXPECT_TRUE(std::isfinite(silent));
  EXPECT_EQ(town.world.mixer().Gain("SFXVolume"), 0);
  // The default of 1 tells a stored 0 from a missing key.
  EXPECT_FLOAT_EQ(town.store.GetFloat("SFXVolume", 1), 0);
  EXPECT_EQ(town.store.disk()->values.count("MusicVolume"), 0u) << "not written out yet";
  ASSERT_TRUE(Press(town, "closeSettings"));
  EXPECT_EQ(town.store.disk()->values.count("MusicVolume"), 1u) << "closing the page keeps it";
  EXPECT_EQ(town.store.disk()->values.count("SFXVolume"), 1u);
}

TEST(Volume, SavedVolumesReachTheMixerAtLaunch) {
  Town town;
  // Both volumes are stored before the start-up scene opens; 0.1 gives 20 * log10(0.1) = -20 dB.
  town.store.SetFloat("MusicVolume", 0.1f);
  town.store.SetFloat("SFXVolume", 0);
  town.Open(scenes::kStartup);
  EXPECT_NEAR(Level(town, "MusicVolume"), -20, 0.001f);
  EXPECT_EQ(town.world.mixer().Gain("SFXVolume"), 0);
}

TEST(Volume, DecibelsOfLinearVolumes) {
  EXPECT_FLOAT_EQ(AudioManager::ToDecibels(1), 0);
  EXPECT_NEAR(AudioManager::ToDecibels(0.01f), -40, 1e-4);
  EXPECT_FLOAT_EQ(AudioManager::ToDecibels(0), -80);
  // NaN fails every ordered comparison, so a plain "not above zero" check written as `v <= 0`
  // would let it through; it must land on the same floor as 0.
  EXPECT_FLOAT_EQ(AudioManager::ToDecibels(std::nanf("")), -80);
}

}  // namespace

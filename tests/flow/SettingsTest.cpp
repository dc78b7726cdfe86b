/*
 * Checks that settings take effect where the player meets them: levels in the mixer, text size in
 * the dialogue box, voice mode and auto-advance in the opening dialogue. Settings are seeded in
 * the town's store before its scene opens, except that the text size test changes an open town and
 * raises the change event itself. The restart test hands one memory disk to two towns in turn, so
 * the second can know only what the first saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameSettings.h"
#include "flow/NewGame.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "support/Town.h"

namespace {

// Shown or hidden.
engine::GameObject* Object(const Town& town, std::string_view name) {
  // The first match wins, by scene and then by object order. The pointer is borrowed from the
  // scene that owns the object.
  for (const engine::Scene* scene : town.world.loadedScenes())
    for (const auto& go : scene->objects())
      if (go->name == name) return go.get();
  return nullptr;
}

// False covers both a missing object and a press the button refused. An object that is found must
// carry a Button, since the component is used unchecked.
bool Press(Town& town, std::string_view name) {
  engine::GameObject* go = Object(town, name);
  return go && go->GetComponent<engine::Button>()->Press();
}

// A missing object yields a text such as "(no autoAdvanceButton)", so a failed comparison names
// what was not found.
std::string Label(Town& town, std::string_view name) {
  engine::GameObject* go = Object(town, name);
  return go ? go->GetComponent<engine::RtlText>()->text : "(no " + std::string(name) + ")";
}

TEST(Settings, ChoicesOnTheMenuPageAreSavedAndReadBackAfterARestart) {
  auto disk = std::make_shared<engine::MemoryDisk>();
  {
    // The block ends the first town's life before the second is built; the disk is declared
    // outside it and carries the saved values across.
    Town town(disk);
    town.Open(scenes::kStartup);
    town.Open(scenes::kMenu);
    ASSERT_TRUE(Press(town, "settingsButton"));
    town.Step();
    Object(town, "voiceSlider")->GetComponent<engine::Slider>()->SetValue(0.25f);
    ASSERT_TRUE(Press(town, "textSize_2"));
    ASSERT_TRUE(Press(town, "voiceMode_1"));
    ASSERT_TRUE(Press(town, "autoAdvanceButton"));
    EXPECT_EQ(Label(town, "autoAdvanceButton"), "روشن");
    EXPECT_NEAR(town.world.mixer().Gain("VoiceVolume"), 0.25f, 1e-4);
    EXPECT_TRUE(disk->values.empty()) << "nothing is written before the page closes";
    ASSERT_TRUE(Press(town, "closeSettings"));
    EXPECT_FALSE(Object(town, "settingsPage")->activeSelf());
    EXPECT_EQ(disk->values.count("TextSize"), 1u);
  }
  Town restarted(disk);
  restarted.Open(scenes::kStartup);
  EXPECT_NEAR(restarted.world.mixer().Gain("VoiceVolume"), 0.25f, 1e-4);
  EXPECT_EQ(GameSettings::TextSize(restarted.store), 2);
  EXPECT_EQ(GameSettings::Voice(restarted.store), VoiceMode::Reading);
  EXPECT_TRUE(GameSettings::AutoAdvance(restarted.store));
  restarted.Open(scenes::kMenu);
  ASSERT_TRUE(Press(restarted, "settingsButton"));
  restarted.Step();
  EXPECT_FLOAT_EQ(Object(restarted, "voiceSlider")->GetComponent<engine::Slider>()->value(), 0.25f);
}

TEST(Settings, OddStoredValuesReadAsAbsent) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float odd : {nan, inf, -0.5f, 1.5f}) {
    engine::MemoryStore store;
    store.SetFloat("VoiceVolume", odd);
    EXPECT_EQ(GameSettings::ReadVolume(store, "VoiceVolume"), 1) << odd;
  }
  engine::MemoryStore texts;
  // Both texts spell numbers that would be in range, so getting the defaults 1 and 0 shows that a
  // text is not parsed.
  texts.SetString("VoiceVolume", "0.5");
  texts.SetString("TextSize", "2");
  EXPECT_EQ(GameSettings::ReadVolume(texts, "VoiceVolume"), 1);
  EXPECT_EQ(GameSettings::TextSize(texts), 0);
  for (int odd : {-1, 3, 1000}) {
    engine::MemoryStore store;
    store.SetInt("TextSize", odd);
    store.SetInt("VoiceMode", odd);
    // For 3 the flag gets 2, the first whole number past 0 and 1; -1 and 1000 go in as they are.
    store.SetInt("AutoAdvance", odd == 3 ? 2 : odd);
    EXPECT_EQ(GameSettings::TextSize(store), 0) << odd;
    EXPECT_EQ(GameSettings::Voice(store), VoiceMode::Syllables) << odd;
    EXPECT_FALSE(GameSettings::AutoAdvance(store)) << odd;
  }
  Town town;
  town.store.SetFloat("VoiceVolume", nan);
  town.Open(scenes::kStartup);
  EXPECT_EQ(town.world.mixer().Gain("VoiceVolume"), 1) << "never silence from a damaged row";
}

TEST(Settings, TheEffectsLevelStillCoversTheVoices) {
  Town town;
  town.store.SetFloat("SFXVolume", 0.5f);
  town.store.SetFloat("VoiceVolume", 0.5f);
  town.Open(scenes::kStartup);
  town.OpenTownAt(0);
  const engine::AudioMixerGroup* group =
      Vorra_DialogueManager::Instance->dialogue_AudioSource->outputAudioMixerGroup;
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->volumeParameter(), "VoiceVolume");
  // The gain includes the effects level above the voices: 0.5 times 0.5 is 0.25. A voice group
  // that stood apart from the effects would give 0.5.
  EXPECT_NEAR(group->gain(), 0.25f, 1e-4);
}

// The opening dialogue at quest 0, its first line shown and voiced.
class OpeningLine : public ::testing::Test {
 protected:
  // A test must store its setting before calling this, since the line is voiced here. It returns
  // void because the ASSERT macros leave by a plain return.
  void Open() {
    town.OpenTownAt(0);
    town.Step();
    manager = Vorra_DialogueManager::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isDialogueActive);
    ASSERT_TRUE(manager->dialogue_AudioSource->clip);
    first = manager->dialoguePlace->text;
    voice = manager->dialogue_AudioSource->clip->length;
  }

  Town town;
  Vorra_DialogueManager* manager = nullptr;
  std::string first;
  double voice = 0;
};

TEST_F(OpeningLine, WaitsForATapWhenTheVoiceEndsByDefault) {
  Open();
  town.RunFor(voice + 1);
  EXPECT_EQ(manager->dialoguePlace->text, first);
  town.Tap();
  EXPECT_NE(manager->dialoguePlace->text, first);
}

TEST_F(OpeningLine, MovesOnByItselfWhenTheVoiceEndsOnlyWhenAsked) {
  town.store.SetInt("AutoAdvance", 1);
  Open();
  // The two runs bracket the end of the clip: the first stops 0.1 s short of its length, the
  // second brings the total to 0.1 s past it.
  town.RunFor(voice - 0.1);
  EXPECT_EQ(manager->dialoguePlace->text, first) << "not before its voice has ended";
  town.RunFor(0.2);
  EXPECT_NE(manager->dialoguePlace->text, first);
}

TEST_F(OpeningLine, NoVoiceMutesTheClipAndKeepsItsLength) {
  town.store.SetInt("VoiceMode", 2);
  Open();
  // Muting must not stop the clip, because auto-advance goes by the end of the voice even when
  // nothing is heard.
  EXPECT_TRUE(manager->dialogue_AudioSource->mute);
  EXPECT_TRUE(manager->dialogue_AudioSource->isPlaying());
  EXPECT_GT(voice, 0.5);
}

TEST_F(OpeningLine, ReadingAloudPlaysTheSpokenClipOfTheLine) {
  town.store.SetInt("VoiceMode", 1);
  Open();
  EXPECT_EQ(manager->dialogue_AudioSource->clip->name, "voice_read/opening_1");
  EXPECT_FALSE(manager->dialogue_AudioSource->mute);
}

TEST(Settings, LargerTextGrowsTheDialogueBoxOnScreenAndBack) {
  Town town;
  town.OpenTownAt(0);
  town.Step();
  const auto rect = [&](std::string_view name) {
    return Object(town, name)->GetComponent<engine::RectTransform>()->screenRect();
  };
  const engine::Rect text = rect("dialoguePlace"), box = rect("bg_dialogue");
  town.store.SetInt("TextSize", 2);
  GameSettings::OnTextSizeChanged.Invoke(2);
  const engine::Rect grown = rect("dialoguePlace"), grownBox = rect("bg_dialogue");
  const float scale = GameSettings::TextScale(2);
  EXPECT_NEAR(grown.width, text.width * scale, 0.01f);
  EXPECT_NEAR(grown.height, text.height * scale, 0.01f);
  EXPECT_NEAR(grownBox.y, box.y, 0.5f) << "the box grows upward from its foot";
  EXPECT_GE(grownBox.x, 0);
  EXPECT_LE(grownBox.x + grownBox.width, 1920);
  EXPECT_GE(grown.y, grownBox.y);
  EXPECT_LE(grown.y + grown.height, grownBox.y + grownBox.height + 0.5f);
  // The store still holds 2 here, so the return to the first size shows that the box follows the
  // size carried by the event.
  GameSettings::OnTextSizeChanged.Invoke(0);
  EXPECT_NEAR(rect("dialoguePlace").width, text.width, 0.01f);
  EXPECT_NEAR(rect("dialoguePlace").y, text.y, 0.01f);
}

}  // namespace

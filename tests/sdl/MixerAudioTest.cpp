/*
 * Plays clips through the mixer and moves its clock by hand with Advance, so the tests need not
 * wait for real playback. They follow a voice from Play to its end and check that pitch, looping,
 * pausing and stopping act on its position as expected. Each test gets a fresh session, mixer and
 * clip from the fixture.
 */
#include "platform/sdl/MixerAudio.h"

#include <gtest/gtest.h>

#include "platform/sdl/FrontEnd.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// CI has no sound device: the dummy driver plays into nothing at the device's pace.
struct Sound : testing::Test {
  Sound() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
  SdlSession session{true};
  MixerAudio audio;
  // Null when the file's length cannot be read, so tests that use it assert it first.
  AudioClipPtr clip = ShippedClip();

  static AudioClipPtr ShippedClip() {
    const std::filesystem::path file = std::filesystem::path(ContentDir()) / "audio/sfx/accept.wav";
    const auto length = ReadAudioLength(file);
    return length ? std::make_shared<const AudioClip>(AudioClip{"sfx/accept", *length, file})
                  : nullptr;
  }
};

TEST_F(Sound, OpensWithoutASoundDevice) {
  EXPECT_TRUE(audio.open());
  EXPECT_EQ(audio.driver(), "dummy");
}

TEST_F(Sound, AVoiceEndsAfterItsLengthOverItsPitch) {
  ASSERT_TRUE(clip);
  ASSERT_GT(clip->length, 0.2);
  for (float pitch : {1.f, 2.f, 0.5f}) {
    const VoiceId voice = audio.Play(*clip, {false, pitch, 1});
    // Pitch shortens the time but not the position: at pitch 2 a 1 s clip lasts 0.5 s, and after
    // 0.45 s it stands at 0.9 s. The next step brings the total to 1.1 lengths, past the end.
    audio.Advance(clip->length / pitch * 0.9);
    EXPECT_TRUE(audio.IsPlaying(voice)) << pitch;
    EXPECT_NEAR(audio.Position(voice), clip->length * 0.9, 1e-6) << pitch;
    audio.Advance(clip->length / pitch * 0.2);
    EXPECT_FALSE(audio.IsPlaying(voice)) << pitch;
    EXPECT_EQ(audio.Position(voice), 0);
  }
}

TEST_F(Sound, ALoopWrapsUntilStoppedOrToldToStopLooping) {
  ASSERT_TRUE(clip);
  const VoiceId voice = audio.Play(*clip, {true, 1, 0.5f});
  audio.Advance(clip->length * 2.5);
  EXPECT_TRUE(audio.IsPlaying(voice));
  // Two whole laps drop out of 2.5 lengths, leaving half a lap.
  EXPECT_NEAR(audio.Position(voice), clip->length * 0.5, 1e-6);
  // Ending the loop lets the current lap play out: 0.5 + 0.6 lengths passes the end.
  audio.Configure(voice, {false, 1, 0.5f});
  audio.Advance(clip->length * 0.6);
  EXPECT_FALSE(audio.IsPlaying(voice));
  const VoiceId again = audio.Play(*clip, {true, 1, 1});
  audio.Stop(again);
  EXPECT_FALSE(audio.IsPlaying(again));
  audio.Stop(again);  // stale ids are harmless
  audio.Configure(12345, {});
}

TEST_F(Sound, APausedVoiceHoldsItsChannelAndItsClock) {
  ASSERT_TRUE(clip);
  const VoiceId voice = audio.Play(*clip, {});
  audio.Advance(clip->length * 0.3);
  audio.Configure(voice, {false, 1, 1, true});
  // Given -1, SDL_mixer returns the number of paused channels, so 1 means this voice alone.
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio.Advance(clip->length * 5);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_NEAR(audio.Position(voice), clip->length * 0.3, 1e-6);
  audio.Configure(voice, {false, 1, 1, false});
  EXPECT_EQ(Mix_Paused(-1), 0);
  // Time spent paused did not count: 0.3 + 0.8 lengths ends the voice only now.
  audio.Advance(clip->length * 0.8);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(Sound, AClipWithoutAFileStillKeepsTime) {
  const AudioClipPtr silent = MakeClip("made_in_test", 1.0);
  const VoiceId voice = audio.Play(*silent, {});
  audio.Advance(0.5);
  EXPECT_TRUE(audio.IsPlaying(voice));
  // 0.5 + 0.6 s passes the 1.0 s the clip claims.
  audio.Advance(0.6);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

}  // namespace
}  // namespace engine::sdl

/*
 * Drives one AudioSource against a headless backend and checks both what the source reports and
 * what its voices were told. Speaker supplies a world, a source that has already started and two
 * clips, of 1 second and 0.25 seconds. Tests then step time and compare playing state, position,
 * voice count and volume; changes to volume, mixer or mute reach a sounding voice when a frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "support/TestWorld.h"

using engine::AudioMixer;
using engine::AudioSource;
using engine::MakeClip;

namespace {

constexpr engine::VoiceId kFirstVoice = 1;  // the headless backend numbers voices from 1

struct Speaker : TestWorld {
  AudioSource& source = world.CreateObject("speaker").AddComponent<AudioSource>();
  engine::AudioClipPtr voice = MakeClip("voice", 1.0);
  engine::AudioClipPtr step = MakeClip("step", 0.25);

  Speaker() {
    source.clip = voice;
    Step();  // started, so that its frame hooks run
  }
};

}  // namespace

TEST(Audio, AClipPlaysForItsLengthOnUnscaledTimeEvenWhileTheGameIsFrozen) {
  Speaker t;
  t.world.SetTimeScale(0);
  t.source.Play();
  t.RunFor(0.5);
  EXPECT_TRUE(t.source.isPlaying());
  EXPECT_NEAR(t.source.time(), 0.5, 1e-6);
  // 0.5 and 0.55 make 1.05 seconds, past the clip's 1.0, so it has ended and its position is back
  // at 0.
  t.RunFor(0.55);
  EXPECT_FALSE(t.source.isPlaying());
  EXPECT_EQ(t.source.time(), 0);
}

TEST(Audio, OneShotsSoundOverEarlierSoundsAndPlayCutsOnlyTheClip) {
  Speaker t;
  t.source.Play();
  t.source.PlayOneShot(t.step);
  t.source.PlayOneShot(t.step);
  EXPECT_EQ(t.audio.playingCount(), 3);
  t.RunFor(0.5);
  // Both earlier steps ended at 0.25 seconds, so the voices now are this new step and the
  // restarted clip. Stop, unlike Play, silences the one-shots as well.
  t.source.PlayOneShot(t.step);
  t.source.Play();  // restarts the voice, the step keeps sounding
  EXPECT_EQ(t.audio.playingCount(), 2);
  EXPECT_EQ(t.audio.started(),
            (std::vector<std::string>{"voice", "step", "step", "step", "voice"}));
  t.source.Stop();
  EXPECT_FALSE(t.source.isPlaying());
  EXPECT_EQ(t.audio.playingCount(), 0);
}

TEST(Audio, APausedClipHoldsItsPlaceAndGoesOnFromThere) {
  Speaker t;
  t.source.Play();
  t.source.PlayOneShot(t.step);
  t.RunFor(0.2);
  t.source.Pause();
  t.RunFor(3);
  EXPECT_TRUE(t.source.isPlaying()) << "held, not ended";
  EXPECT_NEAR(t.source.time(), 0.2, 1e-6);
  EXPECT_EQ(t.audio.playingCount(), 2) << "the one-shot holds too";
  EXPECT_TRUE(t.audio.SettingsOf(kFirstVoice)->paused);
  t.source.UnPause();
  // The clip goes on from 0.2, so 0.7 more gives 0.9, and another 0.15 passes the end at 1.0. The
  // 3 seconds on hold count for nothing.
  t.RunFor(0.7);
  EXPECT_NEAR(t.source.time(), 0.9, 1e-6);
  t.RunFor(0.15);
  EXPECT_FALSE(t.source.isPlaying());

  t.source.Pause();
  t.source.Play();
  EXPECT_FALSE(t.source.isPaused()) << "a new clip starts unheld";
  t.RunFor(0.5);
  EXPECT_NEAR(t.source.time(), 0.5, 1e-6);
}

TEST(Audio, LoopingKeepsPlayingAndPitchChangesTheSpeed) {
  Speaker t;
  t.source.loop = true;
  t.source.Play();
  // 2.5 seconds wrap twice around the 1-second clip and leave 0.5.
  t.RunFor(2.5);
  EXPECT_TRUE(t.source.isPlaying());
  EXPECT_NEAR(t.source.time(), 0.5, 1e-3);

  t.source.loop = false;
  t.source.pitch = 2;
  t.source.Play();
  // At pitch 2 the clip lasts 0.5 seconds: still playing at 0.45, over at 0.55.
  t.RunFor(0.45);
  EXPECT_TRUE(t.source.isPlaying());
  t.RunFor(0.1);
  EXPECT_FALSE(t.source.isPlaying());
}

TEST(Audio, AnInactiveSourceWarnsAndStaysSilentAndHidingStopsIt) {
  Speaker t;
  t.source.Play();
  t.source.gameObject().SetActive(false);
  EXPECT_FALSE(t.source.isPlaying());
  t.source.Play();
  t.source.PlayOneShot(t.step);
  EXPECT_EQ(t.audio.playingCount(), 0);
  EXPECT_TRUE(t.log.Contains("Audio source on 'speaker' is not active; it cannot play."));
}

TEST(Audio, MixerParametersAreDecibelsHeldInRangeAndReachPlayingVoices) {
  Speaker t;
  AudioMixer mixer;
  const auto& music = mixer.AddGroup("Music", "MusicVolume");
  t.source.outputAudioMixerGroup = &music;
  t.source.volume = 0.5f;
  t.source.Play();
  EXPECT_FLOAT_EQ(t.audio.SettingsOf(kFirstVoice)->volume, 0.5f);

  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -20));
  t.Step();  // reaches the voice at the end of the frame
  // -20 dB is a gain of 0.1, which multiplies the source's own 0.5 to 0.05.
  EXPECT_NEAR(t.audio.SettingsOf(kFirstVoice)->volume, 0.05f, 1e-6f);

  struct Case {
    float set, held, gain;
  };
  // Values are held between -80 and 20 dB, and NaN falls to the bottom. At -80 the gain is a true
  // 0, not the 0.0001 of the formula, while 20 dB gives 10.
  for (const Case& c : {Case{-100, -80, 0}, Case{-std::numeric_limits<float>::infinity(), -80, 0},
                        Case{std::nanf(""), -80, 0}, Case{40, 20, 10}, Case{0, 0, 1}}) {
    mixer.SetFloat("MusicVolume", c.set);
    float held = 1234;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", held));
    EXPECT_EQ(held, c.held);
    EXPECT_NEAR(music.gain(), c.gain, 1e-5f);
  }
  // An unknown parameter makes both calls return false and leaves the caller's variable as it was.
  float untouched = 7;
  EXPECT_FALSE(mixer.SetFloat("SFXVolume", -10));
  EXPECT_FALSE(mixer.GetFloat("SFXVolume", untouched));
  EXPECT_EQ(untouched, 7);
}

TEST(Audio, MuteSilencesWithoutStopping) {
  Speaker t;
  t.source.Play();
  t.source.mute = true;
  t.Step();
  EXPECT_TRUE(t.source.isPlaying());
  EXPECT_EQ(t.audio.SettingsOf(kFirstVoice)->volume, 0);
}

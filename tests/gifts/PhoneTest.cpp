// The dial pad, pressed as a player presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gifts/GiftMenu.h"
#include "platform/AudioSource.h"

namespace {

// Keys: a character of the keypad, '<' backspace, '!' reset.
struct PhoneCase {
  const char* name;
  std::string keys;
  std::string screen;
  // Counts the whole row, with backspace and reset included.
  int sounds;
  float pitch;  // of the key sound after the last key
  bool full;    // "screen is full" was logged
};

// Counts the dial sounds started since the menu was made. The row with a lone '<' expects 0, so
// opening the phone must not play this sound either.
int DialSounds(const GiftMenu& menu) {
  const auto& started = menu.audio.started();
  return static_cast<int>(std::count(started.begin(), started.end(), "sfx/dial"));
}

class PhoneKeys : public testing::TestWithParam<PhoneCase> {};

// Opens the phone and presses the row's keys one at a time, then compares the end state only: what
// the screen holds, how often the sound started and the pitch it was left at.
TEST_P(PhoneKeys, ScreenAndSoundFollowTheKeys) {
  const PhoneCase& c = GetParam();
  GiftMenu menu;
  ASSERT_TRUE(menu.Press("giftButton"));
  ASSERT_TRUE(menu.Shown("phone"));
  for (char key : c.keys) {
    if (key == '<') {
      menu.Press("phoneBackSpace");
    } else if (key == '!') {
      menu.Press("phoneReset");
    } else {
      menu.Type(std::string(1, key));
    }
  }
  EXPECT_EQ(menu.screen(), c.screen);
  EXPECT_EQ(DialSounds(menu), c.sounds);
  EXPECT_FLOAT_EQ(menu.phone().dialButtonSoundEffect->pitch, c.pitch);
  EXPECT_EQ(menu.log.Contains("screen is full"), c.full);
}

// The expected pitch is 0.85 + 0.015 × digit: 7 gives 0.955, 9 gives 0.985, 2 gives 0.88, and '#'
// counts as 0. Backspace and reset sound without changing the pitch, so "*12!" makes four sounds
// and ends at the 0.88 of its 2. In the last row the 21st key, a 0, is dropped with no sound; had
// it been taken, the pitch would be 0.85 instead of the 9's 0.985.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneKeys,
    testing::Values(PhoneCase{"SevenSoundsHigherThanZero", "7", "7", 1, 0.955f, false},
                    PhoneCase{"ZeroAndNine", "09", "09", 2, 0.985f, false},
                    PhoneCase{"HashSoundsLikeZero", "7#", "7#", 2, 0.85f, false},
                    PhoneCase{"BackSpaceKeepsThePitchOfTheLastKey", "7#<", "7", 3, 0.85f, false},
                    PhoneCase{"BackSpaceOnAnEmptyScreenIsSilent", "<", "", 0, 1.0f, false},
                    PhoneCase{"ResetOnAnEmptyScreenSounds", "!", "", 1, 1.0f, false},
                    PhoneCase{"ResetClears", "*12!", "", 4, 0.88f, false},
                    PhoneCase{"TwentyCharactersFit", "*1234567890123456789", "*1234567890123456789",
                              20, 0.985f, false},
                    PhoneCase{"TheTwentyFirstIsDroppedSilently", "*12345678901234567890",
                              "*1234567890123456789", 20, 0.985f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Phone, DiallingAGiftCodeSendsItWholeAndKeepsTheScreen) {
  GiftMenu menu;
  menu.Dial("*12#");
  ASSERT_EQ(menu.http.posted().size(), 1u);
  // Both '*' and '#' travel percent-encoded, as %2A and %23, while the window keeps the code as
  // typed.
  EXPECT_EQ(menu.http.posted()[0].body, "email=%2A12%23");
  EXPECT_EQ(menu.window().code, "*12#");
  EXPECT_TRUE(menu.Shown("giftsWindow"));
  EXPECT_EQ(menu.screen(), "*12#");
}

// OnDial fires for each press of the dial key, even on an empty screen. The listener shows that
// the dialling took place and that it was the gift request alone that was held back.
TEST(Phone, DiallingDigitsOrNothingSendsNothing) {
  GiftMenu menu;
  std::vector<std::string> dialled;
  menu.phone().OnDial.Subscribe([&](const std::string& number) { dialled.push_back(number); });
  menu.Dial("");
  menu.Type("123");
  menu.Press("phoneDial");
  EXPECT_TRUE(menu.http.posted().empty());
  EXPECT_FALSE(menu.Shown("giftsWindow"));
  EXPECT_EQ(menu.screen(), "123");
  EXPECT_EQ(dialled, (std::vector<std::string>{"", "123"}));
}

// The code exists twice: screen() holds the ASCII that is sent, shownScreen() what the player
// reads. Each edit must reach both, so after backspace "*120" is "*12" in one and "*۱۲" in the
// other; the star has no Persian form and stays.
TEST(Phone, ThePlayerReadsKeysAndCodeInPersianDigitsWhileTheCodeStaysAscii) {
  GiftMenu menu;
  menu.Press("giftButton");
  menu.Type("*120");
  menu.Press("phoneBackSpace");
  EXPECT_EQ(menu.screen(), "*12");
  EXPECT_EQ(menu.shownScreen(), "*۱۲");
  menu.Press("phoneReset");
  EXPECT_EQ(menu.shownScreen(), "");
  const engine::GameObject* key = menu.world.Find("key7");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetComponent<engine::Text>()->text, "۷");
}

// The gift button is pressed while the window still lies over the phone. It starts afresh: the old
// code is gone and the window closed, as if opened for the first time.
TEST(Phone, ReopeningClearsTheScreenAndHidesTheWindow) {
  GiftMenu menu;
  menu.Dial("*5");
  menu.Press("giftButton");
  EXPECT_EQ(menu.screen(), "");
  EXPECT_FALSE(menu.Shown("giftsWindow"));
  EXPECT_TRUE(menu.Press("phoneClose"));
  EXPECT_FALSE(menu.Shown("phone"));
}

// Its close key lies beside the window, which once stayed open alone over the menu.
TEST(Phone, ClosingItClosesItsGiftWindowAndForgetsTheRequest) {
  GiftMenu menu;
  const int coins = menu.coins();
  menu.Dial("*5");
  ASSERT_TRUE(menu.Shown("giftsWindow"));
  EXPECT_TRUE(menu.Press("phoneClose"));
  EXPECT_FALSE(menu.Shown("giftsWindow"));
  // Answers the request after the phone was closed. The reply carries 500 coins, so a request that
  // was not forgotten would show up as a card or in the coin count.
  menu.http.last().Succeed(200, "done\n-1\n500\nwhy\n---\n");
  menu.Step();
  EXPECT_FALSE(menu.Shown("giftCard"));
  EXPECT_EQ(menu.coins(), coins);
}

}  // namespace

/*
 * Follows spoken lines from the dialogue into the history, through its saved text and onto the
 * page that lists them. The first tests work on the encoded text and on the store, including a
 * second town built on the same disk. The later ones open the page over a running town and check
 * scrolling, replayed voices, and that the dialogue underneath stands still until nothing holds it
 * any more. The town must go through the start-up scene before the history is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueHistory.h"
#include "dialogue/HistoryPage.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameSettings.h"
#include "flow/Pause_GamePlay.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "support/Town.h"

namespace {

TEST(DialogueHistory, SavedTextReadsBackAndAnythingElseReadsAsNone) {
  const std::vector<HistoryLine> lines = {{"رحیم", "سلام بابا.", "voice/opening_1"},
                                          {"", "بی‌نام و بی‌صدا", ""}};
  int32_t quest = -1;
  std::vector<HistoryLine> read;
  ASSERT_TRUE(DialogueHistory::Decode(DialogueHistory::Encode(12, lines), quest, read));
  EXPECT_EQ(quest, 12);
  EXPECT_EQ(read, lines);
  // A saved text is the quest number, then \x1e before each line and \x1f between its three
  // fields. These fail for having no number, a negative one, one beyond 32 bits, two fields, or
  // four. The last literal is split because a hex escape takes in every hex digit after it: \x1e
  // followed directly by a would be read as \x1ea.
  for (const std::string odd : {"", "x", "-3", "12345678901", "4\x1eonly\x1ftwo",
                                "4\x1e"
                                "a\x1f"
                                "b\x1f"
                                "c\x1f"
                                "d"}) {
    // Refilled for each text, so a failed decode that had emptied or half filled the output would
    // show.
    read = lines;
    EXPECT_FALSE(DialogueHistory::Decode(odd, quest, read)) << odd;
    EXPECT_EQ(read, lines) << "left as it was";
  }
}

// The town at quest 0 from the start-up scene, the opening dialogue's first lines tapped past.
std::vector<HistoryLine> PlayOpening(Town& town, int taps) {
  town.Open(scenes::kStartup);
  town.OpenTownAt(0);
  town.Step();
  for (int i = 0; i < taps; ++i) town.Tap();
  // Copied out, so the result can still be compared once the town is gone.
  return {DialogueHistory::Instance->lines().begin(), DialogueHistory::Instance->lines().end()};
}

TEST(DialogueHistory, TheLastQuestsLinesComeBackAfterARestart) {
  auto disk = std::make_shared<engine::MemoryDisk>();
  std::vector<HistoryLine> heard;
  {
    Town town(disk);
    heard = PlayOpening(town, 2);
    // The first line is recorded without a tap and each of the two taps adds one.
    ASSERT_EQ(heard.size(), 3u);
    const std::string& shown = Vorra_DialogueManager::Instance->dialoguePlace->text;
    EXPECT_EQ(heard.back().text, shown) << "the newest line is the last";
    EXPECT_FALSE(heard.front().speaker.empty());
    EXPECT_EQ(heard.front().clip, "voice/opening_1");
    // The second town shares only the disk with this one, so the lines must be written out before
    // this scope ends.
    town.store.Flush();
  }
  Town restarted(disk);
  restarted.Open(scenes::kStartup);
  ASSERT_NE(DialogueHistory::Instance, nullptr);
  EXPECT_EQ(std::vector<HistoryLine>(DialogueHistory::Instance->lines().begin(),
                                     DialogueHistory::Instance->lines().end()),
            heard);
}

TEST(DialogueHistory, AnotherQuestsLinesReplaceTheSavedOnes) {
  Town town;
  PlayOpening(town, 1);
  // A line of quest 6 while the opening of quest 0 is still the saved one. The saved text then
  // holds this line alone, while the session's list grows to three: two from the opening and this
  // one.
  DialogueHistory::Instance->Record({"رجب", "سلام!", ""}, 6);
  int32_t quest = -1;
  std::vector<HistoryLine> saved;
  ASSERT_TRUE(
      DialogueHistory::Decode(town.store.GetString(DialogueHistory::kSavedKey), quest, saved));
  EXPECT_EQ(quest, 6);
  EXPECT_EQ(saved, (std::vector<HistoryLine>{{"رجب", "سلام!", ""}}));
  EXPECT_EQ(DialogueHistory::Instance->lines().size(), 3u) << "the session keeps them all";
}

class HistoryOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    heard = PlayOpening(town, 5);
    // With no more lines than rows there would be nothing to scroll back to.
    ASSERT_GT(heard.size(), static_cast<size_t>(HistoryPage::kRows));
    page = town.world.FindObjectOfType<HistoryPage>(true);
    ASSERT_NE(page, nullptr);
    page->Open();
    town.Step();
  }
  std::string Row(int r) { return page->rows[r].text->text; }
  // A point on the list's vertical middle line, so many units above its centre; a negative value
  // lies below it.
  engine::Vector2 ListPoint(float up) {
    const engine::Rect r = page->list->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2 + up};
  }

  Town town;
  std::vector<HistoryLine> heard;
  HistoryPage* page = nullptr;
};

// Row r shows the line r places before the newest, less the scroll offset. The offset stays
// between 0 and the number of lines minus kRows, where the top row holds the first line; that is
// why scrolling by 100 either way stops at an end.
TEST_F(HistoryOnScreen, NewestAtTheBottomAndScrollsBackAsFarAsTheFirstLine) {
  EXPECT_EQ(Row(0), heard.back().text);
  EXPECT_EQ(Row(1), heard[heard.size() - 2].text);
  town.world.input().Scroll(1);
  town.Step();
  EXPECT_EQ(Row(0), heard[heard.size() - 2].text) << "the wheel goes back a line";
  page->ScrollBy(100);
  EXPECT_EQ(Row(HistoryPage::kRows - 1), heard.front().text) << "no further than the first";
  page->ScrollBy(-100);
  EXPECT_EQ(Row(0), heard.back().text);
}

TEST_F(HistoryOnScreen, PullingTheRowsDownBringsOlderLines) {
  const float row = page->list->screenRect().height / HistoryPage::kRows;
  engine::Input& input = town.world.input();
  input.PointerDown(ListPoint(0));
  town.Step();
  input.PointerMove(ListPoint(-row * 0.5f));
  town.Step();
  EXPECT_EQ(page->offset(), 0) << "less than a row moves nothing";
  input.PointerMove(ListPoint(-row * 2.2f));
  town.Step();
  // The finger rests for this second frame, which must not scroll the same pull again.
  town.Step();
  EXPECT_EQ(page->offset(), 2);
  // From 2.2 rows down to 0.9 is 1.3 rows back up, which takes off one line, although the finger
  // is now less than a row from where it pressed.
  input.PointerMove(ListPoint(-row * 0.9f));
  town.Step();
  EXPECT_EQ(page->offset(), 1) << "and back up again";
  // Released almost a row higher than the last move; letting go must not scroll.
  input.PointerUp(ListPoint(0));
  town.Step();
  EXPECT_EQ(page->offset(), 1);
}

TEST_F(HistoryOnScreen, EachLinesVoicePlaysAgain) {
  ASSERT_TRUE(page->rows[1].play->GetComponent<engine::Button>()->Press());
  // The page plays through a source of its own, and closing it cuts the replay short.
  const engine::AudioSource& voice = *page->voice;
  EXPECT_TRUE(voice.isPlaying());
  ASSERT_TRUE(voice.clip);
  EXPECT_EQ(voice.clip->name, heard[heard.size() - 2].clip);
  page->Close();
  EXPECT_FALSE(voice.isPlaying());
}

// What was playing when the history opened: it holds while the page is read and goes on from
// where it was, by the same clock that decides when the line may move on.
class HistoryOverPlay : public ::testing::Test {
 protected:
  void OpenTown(int quest) {
    town.Open(scenes::kStartup);
    town.OpenTownAt(quest);
    town.Step();
    manager = Vorra_DialogueManager::Instance;
    ASSERT_NE(manager, nullptr);
    page = town.world.FindObjectOfType<HistoryPage>(true);
    ASSERT_NE(page, nullptr);
  }
  // False when no object has that name or when the button refuses the press.
  bool Press(std::string_view name) {
    engine::GameObject* go = town.world.Find(name);
    return go && go->GetComponent<engine::Button>()->Press();
  }
  const engine::AudioSource& voice() const { return *manager->dialogue_AudioSource; }
  size_t heard() const { return DialogueHistory::Instance->lines().size(); }

  Town town;
  Vorra_DialogueManager* manager = nullptr;
  HistoryPage* page = nullptr;
};

TEST_F(HistoryOverPlay, ALineThatMovesOnWithItsVoiceWaitsForTheRestOfItAfterClosing) {
  // Stored before the town opens, so the setting is already there when the first line starts.
  town.store.SetInt(GameSettings::kAutoAdvanceKey, 1);
  OpenTown(0);
  const std::string first = manager->dialoguePlace->text;
  ASSERT_TRUE(voice().clip);
  const double length = voice().clip->length;
  ASSERT_GT(length, 1.0);
  town.RunFor(0.5);
  ASSERT_TRUE(Press("historyButton")) << "the dialogue box's button opens it";
  ASSERT_TRUE(page->isOpen());
  // Longer than the whole voice, so a line whose clock still ran would have moved on by now.
  town.RunFor(length + 3);
  EXPECT_EQ(manager->dialoguePlace->text, first) << "the line does not move on behind the page";
  EXPECT_TRUE(voice().isPlaying());
  EXPECT_NEAR(voice().time(), 0.5, 0.05);
  ASSERT_TRUE(Press("closeHistory"));
  EXPECT_EQ(town.world.timeScale(), 1);
  // Half a second was heard before the page opened. For a 4-second voice this stops at 3.85
  // seconds, and the 0.3 after it reaches 4.15, just past the end.
  town.RunFor(length - 0.5 - 0.15);
  EXPECT_EQ(manager->dialoguePlace->text, first) << "the rest of its voice still plays";
  town.RunFor(0.3);
  EXPECT_NE(manager->dialoguePlace->text, first);
}

TEST_F(HistoryOverPlay, TheWalkingMonologueHoldsAndGoesOnWhereItWas) {
  for (const int quest : {14, 21}) {
    SCOPED_TRACE(quest);
    OpenTown(quest);
    ASSERT_TRUE(manager->isWalkingDialogueActive);
    // The monologue need not speak at once, so wait for its voice, but give up after 600 frames.
    for (int i = 0; i < 600 && !voice().isPlaying(); ++i) town.Step();
    ASSERT_TRUE(voice().isPlaying()) << "the monologue speaks";
    const size_t lines = heard();
    const double left = voice().clip->length - voice().time();
    page->Open();
    town.RunFor(left + 20);
    EXPECT_EQ(heard(), lines) << "no further line while the history is read";
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_NEAR(voice().clip->length - voice().time(), left, 0.05);
    page->Close();
    // Stops 0.1 seconds before the next line is due; the 0.25 that follows passes that moment, and
    // exactly one line is added.
    town.RunFor(left + Vorra_DialogueManager::kMonologueGapSeconds - 0.1);
    EXPECT_EQ(heard(), lines) << "the line ends and the pause after it passes first";
    town.RunFor(0.25);
    EXPECT_EQ(heard(), lines + 1);
  }
}

TEST_F(HistoryOverPlay, FromThePausePanelAllStaysStillUntilThePanelGoesToo) {
  OpenTown(0);
  town.RunFor(0.3);
  Pause_GamePlay* pause = town.world.FindObjectOfType<Pause_GamePlay>();
  ASSERT_NE(pause, nullptr);
  pause->Pause();
  const double at = voice().time();
  ASSERT_TRUE(Press("pauseHistoryButton"));
  ASSERT_TRUE(page->isOpen());
  // The pause came first, so closing the history must go back to stopped time and not to running
  // time.
  ASSERT_TRUE(Press("closeHistory"));
  town.RunFor(1);
  EXPECT_EQ(town.world.timeScale(), 0) << "the pause panel is still up";
  // Held means not moving at all, hence the tiny tolerance; after resuming, the wider one leaves
  // room for a frame.
  EXPECT_NEAR(voice().time(), at, 1e-6) << "and holds the voice";
  pause->Resume();
  town.RunFor(0.2);
  EXPECT_NEAR(voice().time(), at + 0.2, 0.02);
}

}  // namespace

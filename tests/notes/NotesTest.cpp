/*
 * Plays the notes and the journal in a whole town: the avatar is put on a note's spot, the physics
 * steps, and buttons are pressed by their object names. Progress lives in two stored values, the
 * number of texts read and the ids of the notes used up, and the tests either seed these before
 * the town opens or check them after a reading. Separate table tests cover turning the stored ids
 * into numbers and back.
 */
#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "notes/Journal.h"
#include "notes/Note.h"
#include "notes/NotesManager.h"
#include "platform/Button.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "support/Town.h"

namespace {

class Notes : public ::testing::Test {
 protected:
  // Seeds the store before the town opens, so that the notes start from it. With the defaults
  // nothing is written, and the keys are missing as in a new game.
  void Open(int lastNoteIndex = 0, std::string used = {}) {
    if (lastNoteIndex != 0) town.store.SetInt("LastNoteIndex", lastNoteIndex);
    if (!used.empty()) town.store.SetString("UsedNoteIDs", used);
    town.OpenTownAt(5);
    town.Step();
  }
  NotesManager& notes() const { return *NotesManager::Instance; }
  const std::vector<std::string>& texts() const { return notes().noteTexts; }
  // Goes through all objects of the scene, so hidden ones are found as well, which Shown relies
  // on. An unknown name throws rather than passing for a hidden object.
  engine::GameObject& Object(std::string_view name) const {
    for (const auto& go : town.world.activeScene()->objects())
      if (go->name == name) return *go;
    throw std::runtime_error("no object " + std::string(name));
  }
  bool Shown(std::string_view name) const { return Object(name).activeInHierarchy(); }
  // False when the button does not take the press, as the journal's disabled arrows show.
  bool Press(std::string_view name) { return Object(name).GetComponent<engine::Button>()->Press(); }
  // The avatar steps onto a note's spot (or anywhere else) and the physics sees it.
  void StandAt(engine::Vector3 at) {
    GameManager::Instance->player->transform().SetPosition(at);
    town.Step(3);
  }
  // Works for a hidden note too, since its object keeps its place in the scene.
  void StandAtNote(std::string_view name) { StandAt(Object(name).transform().position()); }
  void ReadNote(std::string_view name) {
    StandAtNote(name);
    ASSERT_TRUE(Shown("interactButton")) << name;
    ASSERT_TRUE(Press("interactButton"));
    ASSERT_TRUE(Press("closeNotePanel"));
  }
  std::string PanelText() const { return notes().noteTextUI->text; }

  Town town;
};

TEST_F(Notes, TextsComeInReadingOrderWhicheverNoteIsFound) {
  Open();
  ASSERT_GE(texts().size(), 3u);
  EXPECT_FALSE(Shown("interactButton"));
  StandAtNote("note_3");
  ASSERT_TRUE(Shown("interactButton"));
  ASSERT_TRUE(Press("interactButton"));
  EXPECT_TRUE(Shown("notePanel"));
  // note_3 is found first and still shows text 0: the text follows the count of notes read, not
  // the note. The stored ids keep the order of finding, so note_1 makes them "3,1" and shows text
  // 1.
  EXPECT_EQ(PanelText(), texts()[0]);
  EXPECT_FALSE(Shown("note_3"));
  EXPECT_FALSE(Shown("interactButton"));
  EXPECT_EQ(town.store.GetInt("LastNoteIndex"), 1);
  EXPECT_EQ(town.store.GetString("UsedNoteIDs"), "3");
  ASSERT_TRUE(Press("closeNotePanel"));
  EXPECT_FALSE(Shown("notePanel"));

  // Leaves the first spot before the next note is entered.
  StandAt({0, 0, 0});
  StandAtNote("note_1");
  ASSERT_TRUE(Press("interactButton"));
  EXPECT_EQ(PanelText(), texts()[1]);
  EXPECT_EQ(town.store.GetString("UsedNoteIDs"), "3,1");
  EXPECT_EQ(town.store.GetInt("LastNoteIndex"), 2);
}

TEST_F(Notes, ReadNotesStayHiddenAndOfferNothing) {
  Open(1, "2");
  EXPECT_FALSE(Shown("note_2"));
  EXPECT_TRUE(Shown("note_1"));
  Object("note_2").SetActive(true);  // reached all the same
  StandAtNote("note_2");
  EXPECT_FALSE(Shown("interactButton"));
}

// With every text read there is none left to show, so a note that was never picked up must not
// offer the button.
TEST_F(Notes, OnceEveryTextIsReadNoNoteOffersItself) {
  Open(99);  // also a count past the texts
  StandAtNote("note_4");
  EXPECT_FALSE(Shown("interactButton"));
}

TEST_F(Notes, TheButtonBelongsToTheLastNoteEntered) {
  Open();
  auto list = town.world.FindObjectsOfType<Note>();
  ASSERT_GE(list.size(), 2u);
  notes().NoteEnter(list[0]);
  notes().NoteEnter(list[1]);
  // The first note is left after the second was entered, as happens where their areas overlap.
  // Only leaving the current note may hide the button; otherwise the player would stand on a note
  // without being able to read it.
  notes().NoteExit(list[0]);
  EXPECT_TRUE(Shown("interactButton"));
  EXPECT_EQ(notes().currentNote.get(), list[1]);
  notes().NoteExit(list[1]);
  EXPECT_FALSE(Shown("interactButton"));
}

struct StoredIds {
  const char* name;
  const char* stored;
  std::vector<int32_t> ids;
};

class StoredNoteIds : public ::testing::TestWithParam<StoredIds> {};

TEST_P(StoredNoteIds, ParseAndSkipDamagedPieces) {
  EXPECT_EQ(NotesManager::ParseUsedNoteIDs(GetParam().stored), GetParam().ids);
}

// A piece counts only if all of it is a number that fits int32_t. 2147483648 is one too large and
// is dropped, while -2 stays; " 6" fails on its space and "7x" on its letter. Repeated ids are
// kept once, at their first place.
INSTANTIATE_TEST_SUITE_P(Table, StoredNoteIds,
                         ::testing::Values(StoredIds{"Empty", "", {}}, StoredIds{"One", "7", {7}},
                                           StoredIds{"InReadingOrder", "4,11,2", {4, 11, 2}},
                                           StoredIds{"EmptyAndTextPieces", "3,,abc,5", {3, 5}},
                                           StoredIds{"OutOfRange", "-2,2147483648,9", {-2, 9}},
                                           StoredIds{"RepeatedAndTrailingComma", "1,1,", {1}},
                                           StoredIds{"SpacesAndTrailingLetters", " 6,7x,8", {8}}),
                         [](const ::testing::TestParamInfo<StoredIds>& info) {
                           return std::string(info.param.name);
                         });

// The opposite of ParseUsedNoteIDs: the ids keep their given order and are not sorted, and an
// empty list gives an empty string.
TEST(StoredNoteIdsFormat, DecimalJoinedByCommasInReadingOrder) {
  EXPECT_EQ(NotesManager::FormatUsedNoteIDs({}), "");
  EXPECT_EQ(NotesManager::FormatUsedNoteIDs({4, 11, -2}), "4,11,-2");
}

// The damaged pieces cost nothing but themselves: 3 and 5 around them are still read, and the town
// opens normally.
TEST_F(Notes, DamagedStoredIdsHideOnlyTheNotesTheyName) {
  Open(2, "3,,abc,5");
  for (const char* name : {"note_1", "note_2", "note_4"}) EXPECT_TRUE(Shown(name)) << name;
  EXPECT_FALSE(Shown("note_3"));
  EXPECT_FALSE(Shown("note_5"));
}

// The panel stays closed, yet the button answers: a line says why, then goes.
TEST_F(Notes, JournalWithNothingReadStaysClosedAndSaysWhy) {
  Open();
  EXPECT_FALSE(Shown("journalEmpty"));
  ASSERT_TRUE(Press("journalButton"));
  EXPECT_FALSE(Shown("journalPanel"));
  EXPECT_TRUE(Shown("journalEmpty"));
  // Runs a little past the notice's time, so the check does not fall on the very frame it ends.
  town.RunFor(Journal::kEmptyNoticeSeconds + 0.1);
  EXPECT_FALSE(Shown("journalEmpty"));
}

// Three texts are read, so the journal has three pages to turn, but the page line counts against
// all texts in the game. Pages are numbered from 1 and texts from 0: page 3 shows texts()[2], and
// there the next button is off although more texts exist.
TEST_F(Notes, JournalButtonsAtBothEnds) {
  Open(3);
  const auto all = engine::PersianNumber(static_cast<int64_t>(texts().size()));
  ASSERT_TRUE(Press("journalButton"));
  ASSERT_TRUE(Shown("journalPanel"));
  const auto& journal = *town.world.FindObjectOfType<Journal>();
  const auto page = [&] { return journal.pageNumberText->text; };
  EXPECT_EQ(page(), "۱ از " + all);
  EXPECT_EQ(journal.journalText->text, texts()[0]);
  EXPECT_FALSE(journal.prevButton->interactable);
  EXPECT_TRUE(journal.nextButton->interactable);
  EXPECT_FALSE(Press("prevButton"));
  ASSERT_TRUE(Press("nextButton"));
  ASSERT_TRUE(Press("nextButton"));
  EXPECT_EQ(page(), "۳ از " + all);
  EXPECT_EQ(journal.journalText->text, texts()[2]);
  EXPECT_TRUE(journal.prevButton->interactable);
  EXPECT_FALSE(journal.nextButton->interactable);
  EXPECT_FALSE(Press("nextButton"));
  ASSERT_TRUE(Press("closeJournal"));
  EXPECT_FALSE(Shown("journalPanel"));
  ASSERT_TRUE(Press("journalButton"));
  EXPECT_EQ(page(), "۱ از " + all) << "every opening starts at the first page";
}

}  // namespace

/*
 * Loads the unchanged fixture and checks that its files end up in the typed records with the right
 * values, defaults and links between them. SetUp loads the folder afresh for each test and stops
 * there if it has errors; the tests then read the result through c(). References are compared by
 * address, since records point into the maps of the same Content. The expected values are those of
 * the fixture's files, so a change to the fixture must be matched here.
 */
#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/ContentLoader.h"

namespace content {
namespace {

class FixtureRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    loaded_ = LoadContent(testing::FixtureDir());
    // A failed ASSERT in SetUp makes GoogleTest skip the test's body, so c() is not reached with
    // content that did not load.
    ASSERT_TRUE(loaded_.ok()) << ::testing::PrintToString(
        testing::TempContent().Lines(loaded_.diagnostics));
  }
  const Content& c() const { return *loaded_.content; }

  // Owns the content that c() and the pointers inside the records refer to, so it has to live as
  // long as the test uses them.
  LoadedContent loaded_;
};

TEST_F(FixtureRecords, QuestFieldsAndReferencesResolveIntoTheContent) {
  ASSERT_EQ(c().quests.size(), 5u);
  const New_QuestData& q = c().quests[1];
  EXPECT_EQ(q.questActivateButton, QuestType::Buy);
  EXPECT_EQ(q.questName, "خرید گل");
  EXPECT_EQ(q.coinRequirement, 200);
  EXPECT_EQ(q.coinAfter_ADS, 150);
  EXPECT_EQ(q.questPos, (engine::Vector3{10, 0, 5}));
  EXPECT_EQ(q.questSpawnPoint_playerRotation, (engine::Quaternion{0, 1, 0, 0}));
  EXPECT_EQ(q.questRotation, (engine::Vector3{0, 90, 0}));
  ASSERT_TRUE(q.afterBuyDialogues);
  ASSERT_EQ(q.afterBuyDialogues->size(), 2u);
  // Comparing addresses shows that the id became a pointer to the one loaded dialogue. A copy with
  // equal text would not pass.
  EXPECT_EQ((*q.afterBuyDialogues)[0], &c().dialogues.at("buy_after"));
  EXPECT_EQ((*q.afterBuyDialogues)[1], &c().dialogues.at("buy_thanks"));

  const New_QuestData& grave = c().quests[2];
  EXPECT_TRUE(grave.isDialogueTrigger);
  EXPECT_TRUE(grave.isMoving);
  EXPECT_FALSE(grave.isRinging);
  ASSERT_TRUE(grave.spawnCharacters);
  EXPECT_EQ(grave.spawnCharacters->at(0), &c().characters.at("hanna"));
  EXPECT_EQ(c().quests[3].spawnObj, &c().props.at("knife"));
  // A quest that names no object gets a null pointer, so code using spawnObj has to test it first.
  EXPECT_EQ(c().quests[0].spawnObj, nullptr);
}

// An optional list has three states to tell apart: absent, present but empty, and filled.
// ASSERT_TRUE on the field tests presence alone, and it comes before the field is read.
TEST_F(FixtureRecords, AbsentAndEmptyListsStayApart) {
  const New_QuestData& q = c().quests[3];
  ASSERT_TRUE(q.afterBuyDialogues);
  EXPECT_TRUE(q.afterBuyDialogues->empty());
  EXPECT_FALSE(q.dontHaveEnoughCoinDialogues);
  ASSERT_TRUE(q.yard_DisabledCharacterIndex);
  EXPECT_TRUE(q.yard_DisabledCharacterIndex->empty());
  EXPECT_EQ(q.home_DisabledCharacterIndex, (std::vector<int32_t>{0, 2}));
  EXPECT_FALSE(q.spawnCharacters);
  EXPECT_FALSE(q.movePoints);

  ASSERT_TRUE(c().apprentice.group3);
  EXPECT_TRUE(c().apprentice.group3->empty());
  EXPECT_FALSE(c().apprentice.group4);
  EXPECT_TRUE(c().dialogues.at("buy_poor").dialogueDetails.empty());
}

TEST_F(FixtureRecords, NullCountsAsAbsent) {
  testing::TempContent content;
  // In the fixture this quest has the list, though empty, as the test above shows. Finding it
  // absent after the load is therefore the effect of the null.
  content.Patch("quests.json", [](auto& quests) { quests[3]["afterBuyDialogues"] = nullptr; });
  LoadedContent loaded = LoadContent(content.dir());
  ASSERT_TRUE(loaded.ok());
  EXPECT_FALSE(loaded.content->quests[3].afterBuyDialogues);
}

TEST_F(FixtureRecords, DialogueLinesTakeTheirDefaults) {
  const auto& lines = c().dialogues.at("buy_before").dialogueDetails;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].character, Character::Rahmat);
  EXPECT_EQ(lines[0].direction, Direction::Right);
  EXPECT_EQ(lines[0].faceState, FaceState::Narahat);
  EXPECT_EQ(lines[0].dialogueClip, "voice/line");
  // The second line checks the values a field takes when it is left out: the left side, the idle
  // face, no clip and every flag off.
  EXPECT_EQ(lines[1].direction, Direction::Left);
  EXPECT_EQ(lines[1].faceState, FaceState::Idle);
  EXPECT_EQ(lines[1].dialogueClip, "");
  EXPECT_FALSE(lines[1].isMoving || lines[1].isRinging || lines[1].isLoop || lines[1].isEnd);

  const DialogueDetails& music = c().dialogues.at("buy_after").dialogueDetails[0];
  EXPECT_EQ(music.musicClip, "music/theme");
  EXPECT_TRUE(music.isLoop);
  EXPECT_TRUE(c().dialogues.at("talk").dialogueDetails[0].isHavingBetweenCharacters);
  EXPECT_TRUE(c().dialogues.at("talk").dialogueDetails[1].isRinging);
}

TEST_F(FixtureRecords, TemplatesMenuGiftsNotes) {
  const PasserByTemplate& walker = c().passersBy.at("walker");
  EXPECT_EQ(walker.speed, 5);
  // One half is exact in binary, so comparing floats for equality holds here.
  EXPECT_EQ(walker.lateralDistance, 0.5f);
  EXPECT_EQ(walker.endPoint, (engine::Vector3{10, 0, 0}));
  EXPECT_EQ(c().characters.at("hanna").runSpeed, 4);

  ASSERT_EQ(c().menu.size(), 1u);
  EXPECT_EQ(c().menu[0].m_type, FastFood::Category::Type::Soda);
  ASSERT_EQ(c().menu[0].m_items.size(), 1u);
  EXPECT_EQ(c().menu[0].m_items[0].Price, 15);
  EXPECT_EQ(c().menu[0].m_items[0].Color, (std::array<float, 4>{1, 1, 1, 1}));

  ASSERT_EQ(c().gifts.categories.size(), 1u);
  EXPECT_EQ(c().gifts.categories[0].categoryIndex, -1);
  EXPECT_EQ(c().gifts.categories[0].textFormat, "{0} سکه");
  EXPECT_EQ(c().notes.noteTexts, (std::vector<std::string>{"یادداشت یک", "یادداشت دو"}));
  EXPECT_EQ(c().apprentice.thresholds, (std::vector<float>{60, 120, 180, 240}));
}

TEST_F(FixtureRecords, SceneObjectsKeepOrderAndTypedFields) {
  const SceneLayout* scene = c().Scene("gameplay");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->objects.size(), 7u);
  EXPECT_EQ(scene->objects[0].name, "player");
  EXPECT_EQ(scene->objects[0].tag, "Player");
  EXPECT_EQ(scene->objects[0].Number("walk", 0), 6);
  // The second argument comes back when the object has no such number. The call above passes 0 and
  // gets 6, so there the stored value wins.
  EXPECT_EQ(scene->objects[0].Number("crawl", -1), -1);
  ASSERT_TRUE(scene->objects[0].trigger);
  EXPECT_EQ(scene->objects[0].trigger->kind, TriggerShape::Kind::Sphere);

  const SceneObject* work = scene->Find("workPlace");
  ASSERT_NE(work, nullptr);
  engine::Quaternion quarter = engine::Quaternion::Euler(0, 90, 0);
  // The rotation is the result of floating-point arithmetic, so the angle between the two is held
  // near zero instead of comparing the four parts exactly.
  EXPECT_NEAR(engine::Quaternion::Angle(work->rotation, quarter), 0, 1e-3);
  EXPECT_EQ(work->blocker, (engine::Vector3{4, 2, 2}));
  // Points returns a pointer that is null when the name is unknown, so it is asserted before the
  // size is read through it.
  ASSERT_NE(work->Points("triggerGameplay"), nullptr);
  EXPECT_EQ(work->Points("triggerGameplay")->size(), 2u);
  EXPECT_EQ(work->dialogues.at("betweenGameplayDialogues"),
            (DialogueList{&c().dialogues.at("work")}));

  const SceneObject* grave = scene->Find("grave");
  ASSERT_NE(grave, nullptr);
  EXPECT_FALSE(grave->active);
  EXPECT_EQ(grave->vectors.at("targetPoint"), (engine::Vector3{20, 0, 9}));
  EXPECT_EQ(grave->trigger->size, (engine::Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace content

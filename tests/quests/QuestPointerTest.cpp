/*
 * Checks the two pointers that turn toward the current quest's place: the arrow, which turns about
 * the vertical axis, and the indicator, which rolls about Z. Both turn gradually, so tests either
 * run long enough for them to settle or stop early to catch them midway. NextQuest replaces the
 * place, and each pointer must then let go of the old one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestArrowController.h"
#include "quests/QuestIndicatorController.h"
#include "quests/QuestTown.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

constexpr int kQuest = 9;

float Yaw(const engine::Transform& t) {
  return t.eulerAngles().y;
}

class QuestPointer : public ::testing::Test {
 protected:
  QuestArrowController& arrow() const { return *town.avatar().questArrowController; }
  engine::Transform& place() const { return town.quests().currentQuestTrigger->transform(); }

  QuestTown town;
};

TEST_F(QuestPointer, TheArrowTurnsInTheGroundPlaneTowardTheQuestPlace) {
  // The place is 10 along X and 5 up. With the height ignored, the settled forward vector is (1,
  // 0, 0).
  town.story[kQuest].questPos = {10, 5, 0};
  town.Open(kQuest);
  town.game.RunFor(3);
  const engine::Vector3 forward = arrow().transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-3);
  EXPECT_NEAR(forward.y, 0, 1e-3) << "height is ignored";
  EXPECT_EQ(arrow().targetPoint.get(), &place());
}

TEST_F(QuestPointer, TheArrowKeepsItsPitch) {
  town.Open(kQuest);
  engine::GameObject& holder = town.game.world.CreateObject("Arrow");
  holder.transform().SetEulerAngles({30, 0, 0});
  QuestArrowController& pitched = holder.AddComponent<QuestArrowController>();
  pitched.questObj = &holder;
  pitched.player = &town.avatar().transform();
  pitched.rotationSpeed = 5;
  town.game.RunFor(3);
  EXPECT_NEAR(holder.transform().eulerAngles().x, 30, 1e-2);
  EXPECT_NEAR(Yaw(holder.transform()), 90, 1e-1);
}

TEST_F(QuestPointer, TheArrowHoldsStillWhenHiddenOrStandingOnThePlace) {
  town.Open(kQuest);
  // The run is short so that the arrow is caught part of the way round; any later movement would
  // then show as a changed yaw.
  town.game.RunFor(0.2);
  const float turned = Yaw(arrow().transform());
  ASSERT_GT(turned, 1);

  // The avatar is 3 above the place but only 0.005 from it on the ground, too near to give a
  // direction.
  town.avatar().transform().SetPosition({10, 3, 0.005f});
  town.game.RunFor(0.5);
  EXPECT_FLOAT_EQ(Yaw(arrow().transform()), turned) << "within 0.01 of the place";

  town.avatar().transform().SetPosition({0, 0, 0});
  // The next place lies on the opposite side, so an arrow that still followed it while hidden
  // would turn visibly.
  town.story[kQuest + 1].questPos = {-10, 0, 0};
  town.quests().NextQuest();
  arrow().questObj->SetActive(false);
  town.game.RunFor(0.5);
  EXPECT_FLOAT_EQ(Yaw(arrow().transform()), turned);
  EXPECT_FALSE(arrow().targetPoint) << "the replaced place is not read again";
}

class QuestIndicator : public QuestPointer {
 protected:
  // The marker serves as the player, so the starting point is free to choose. The X and Y angles
  // of 10 and 20 are there to show that only the roll changes.
  QuestIndicatorController& Indicator(engine::Vector3 from, float startZ) {
    engine::GameObject& marker = town.game.world.CreateObject("Marker");
    marker.transform().SetPosition(from);
    engine::GameObject& holder = town.game.world.CreateObject("Indicator");
    holder.transform().SetEulerAngles({10, 20, startZ});
    QuestIndicatorController& indicator = holder.AddComponent<QuestIndicatorController>();
    indicator.player = &marker.transform();
    return indicator;
  }
  float Roll(const QuestIndicatorController& indicator) const {
    return indicator.transform().eulerAngles().z;
  }
};

TEST_F(QuestIndicator, TurnsTheShortWayAndKeepsItsOtherAngles) {
  town.Open(kQuest);
  // From the marker the quest place lies at 10 degrees; the indicator starts at 350.
  const float rad = 10 * 3.14159265f / 180;
  QuestIndicatorController& indicator =
      Indicator(QuestTown::kQuestPlace - engine::Vector3{std::cos(rad), std::sin(rad), 0} * 4, 350);
  town.game.Step();
  // From 350 to 10 the short way is +20 degrees, not -340. One frame covers the fraction t of it,
  // giving 350 + 20t.
  const float t = indicator.rotationSpeed * static_cast<float>(TestWorld::kFrame);
  EXPECT_NEAR(Roll(indicator), 350 + t * 20, 0.05);
  EXPECT_NEAR(indicator.transform().eulerAngles().x, 10, 1e-2);
  EXPECT_NEAR(indicator.transform().eulerAngles().y, 20, 1e-2);
  town.game.RunFor(3);
  EXPECT_NEAR(Roll(indicator), 10, 0.05);
}

TEST_F(QuestIndicator, TakesTheNewQuestPlaceOnceTheOldOneIsGone) {
  town.Open(kQuest);
  QuestIndicatorController& indicator = Indicator({0, 0, 0}, 0);
  town.game.Step();
  EXPECT_EQ(indicator.targetPoint.get(), &place());

  town.story[kQuest + 1].questPos = {0, 10, 0};
  town.quests().NextQuest();
  town.game.Step(2);
  EXPECT_EQ(indicator.targetPoint.get(), &place());
  town.game.RunFor(3);
  // From the origin, the new place at (0, 10, 0) lies straight up, which is a roll of 90 degrees.
  EXPECT_NEAR(Roll(indicator), 90, 0.05);
}

}  // namespace

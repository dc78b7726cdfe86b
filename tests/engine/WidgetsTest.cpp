/*
 * Exercises the button, slider and animator components one at a time, each on an object in a fresh
 * TestWorld. The tests call the components directly, so no pointer routing or scene is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "support/TestWorld.h"

TEST(Widgets, AButtonClicksOnlyWhenInteractableAndActive) {
  TestWorld t;
  auto& button = t.world.CreateObject("accept").AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });
  EXPECT_TRUE(button.Press());
  button.interactable = false;
  EXPECT_FALSE(button.Press());
  button.interactable = true;
  // Hiding the object blocks the press even though interactable is true again, so both conditions
  // are needed.
  button.gameObject().SetActive(false);
  EXPECT_FALSE(button.Press());
  EXPECT_EQ(clicks, 1);
}

TEST(Widgets, ASliderHoldsItsValueInRangeAndReportsOnlyChanges) {
  TestWorld t;
  auto& slider = t.world.CreateObject("volume").AddComponent<engine::Slider>();
  std::vector<float> reported;
  slider.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
  // 0.25 is reported once and its repeat is silent, 3 is held at 1, -1 is held at 0, and the NaN
  // adds no report.
  for (float v : {0.25f, 0.25f, 3.0f, -1.0f, std::nanf("")}) slider.SetValue(v);
  EXPECT_EQ(reported, (std::vector<float>{0.25f, 1.0f, 0.0f}));
  slider.SetValueWithoutNotify(0.5f);
  EXPECT_EQ(slider.value(), 0.5f);
  slider.minValue = 0.75f;  // a range that moved past the value holds it at its edge
  EXPECT_EQ(slider.value(), 0.75f);
  // Neither the silent set nor the moved range notified the subscriber.
  EXPECT_EQ(reported.size(), 3u);
}

TEST(Widgets, AnimatorParametersReadTheirLastValueAndSurviveHiding) {
  TestWorld t;
  auto& animator = t.world.CreateObject("figure").AddComponent<engine::Animator>();
  EXPECT_FALSE(animator.GetBool("walk"));
  EXPECT_EQ(animator.GetFloat("speed"), 0);
  animator.SetBool("walk", true);
  animator.SetFloat("speed", 0.7f);
  animator.SetTrigger("open");
  // Setting a trigger twice still leaves one flag, which a single reset clears, while TriggerCount
  // counts both sets and keeps its total after the reset.
  animator.SetTrigger("open");
  animator.gameObject().SetActive(false);
  animator.gameObject().SetActive(true);
  EXPECT_TRUE(animator.GetBool("walk"));
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 0.7f);
  EXPECT_TRUE(animator.GetTrigger("open"));
  animator.ResetTrigger("open");
  EXPECT_FALSE(animator.GetTrigger("open"));
  EXPECT_EQ(animator.TriggerCount("open"), 2);
}

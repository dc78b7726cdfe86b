/*
 * Checks three scene behaviours in small worlds built for each case: hiding cast members by index,
 * fading an obstacle out and back, and scaling a picture to its frame. The tests set fields on a
 * component, call it or step the world, then read the result from active flags, renderer colours
 * or transforms. Both disabler types go through one template, so they are held to the same table.
 * The fade tests count in frames of kFrame seconds, and the call that starts a fade already spends
 * the first of them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "characters/CharacterFitter.h"
#include "characters/FadableObstacle.h"
#include "characters/HomeSceneCharacterDisabler.h"
#include "characters/YardSceneCharacterDisabler.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace {

// Builds a fresh cast of five, applies the index list and returns who is still active. The world
// ends with the call, so the flags are copied out first, and the caller can then check that
// Instance has been cleared.
template <class Disabler>
std::vector<bool> ShownAfter(const std::optional<std::vector<int32_t>>& index) {
  TestWorld t;
  Disabler& disabler = t.world.CreateObject("Cast").template AddComponent<Disabler>();
  std::vector<engine::GameObject*> cast;
  for (int i = 0; i < 5; ++i) {
    cast.push_back(&t.world.CreateObject("member"));
    disabler.sceneCharacters.emplace_back(cast.back());
  }
  EXPECT_EQ(Disabler::Instance, &disabler);
  disabler.DisableCharactersFromIndices(index);
  std::vector<bool> shown;
  for (const auto* member : cast) shown.push_back(member->activeSelf());
  return shown;
}

}  // namespace

TEST(CharacterDisablers, HideTheNamedPositionsAndIgnoreTheRest) {
  using Index = std::optional<std::vector<int32_t>>;
  struct Case {
    Index index;
    std::vector<bool> shown;
  };
  // Positions outside 0 to 4 are skipped without stopping the rest: in {2, -1, 7, 0} the 0 still
  // counts after two bad entries. No list and an empty list both hide nobody. In {4, 5, 4} the 5
  // is the first position past the end, and the second 4 changes nothing.
  const std::vector<Case> cases = {
      {std::vector<int32_t>{2, -1, 7, 0}, {false, true, false, true, true}},
      {std::nullopt, {true, true, true, true, true}},
      {std::vector<int32_t>{}, {true, true, true, true, true}},
      {std::vector<int32_t>{4, 5, 4}, {true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownAfter<YardSceneCharacterDisabler>(c.index), c.shown);
    EXPECT_EQ(ShownAfter<HomeSceneCharacterDisabler>(c.index), c.shown);
  }
  EXPECT_EQ(YardSceneCharacterDisabler::Instance, nullptr);
  EXPECT_EQ(HomeSceneCharacterDisabler::Instance, nullptr);
}

namespace {

constexpr double kFrame = 0.02;

// An obstacle with two renderers: its own and a child's.
struct Obstacle {
  explicit Obstacle(bool applyToChildren) {
    root.AddComponent<engine::Renderer>();
    child.transform().SetParent(&root.transform());
    child.AddComponent<engine::Renderer>();
    // The object is off while the component is added, so applyToChildren has its value before the
    // object is switched on and the first frame runs.
    root.SetActive(false);
    fadable = &root.AddComponent<FadableObstacle>();
    fadable->applyToChildren = applyToChildren;
    root.SetActive(true);
    t.Step(1, kFrame);
  }
  float alpha(engine::GameObject& go) const { return go.GetComponent<engine::Renderer>()->color.a; }

  // Declared first, because the initialisers of root and child create their objects in it before
  // the constructor body runs.
  TestWorld t;
  engine::GameObject& root = t.world.CreateObject("wall");
  engine::GameObject& child = t.world.CreateObject("wall part");
  FadableObstacle* fadable;
};

}  // namespace

TEST(FadableObstacle, FadesOutOverThreeTenthsOfASecondKeepingTheColour) {
  Obstacle o(true);
  o.root.GetComponent<engine::Renderer>()->color = {0.2f, 0.4f, 0.6f, 1};
  o.fadable->OnRayHit();
  EXPECT_NEAR(o.alpha(o.root), 1 - 1 / 15.0f, 1e-5);  // the first frame's share at once
  o.t.Step(7, kFrame);
  EXPECT_NEAR(o.alpha(o.child), 1 - 8 / 15.0f, 1e-5);
  // That makes 1 + 7 + 7 = 15 frames, and 15 * 0.02 s is the whole 0.3 s.
  o.t.Step(7, kFrame);
  EXPECT_FLOAT_EQ(o.alpha(o.root), 0);
  EXPECT_FLOAT_EQ(o.alpha(o.child), 0);
  const engine::Color colour = o.root.GetComponent<engine::Renderer>()->color;
  EXPECT_EQ((engine::Color{colour.r, colour.g, colour.b, 1}), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(FadableObstacle, OwnRendererOnlyUnlessToldToFadeChildren) {
  Obstacle o(false);
  o.fadable->OnRayHit();
  o.t.RunFor(0.5, kFrame);
  EXPECT_FLOAT_EQ(o.alpha(o.root), 0);
  EXPECT_FLOAT_EQ(o.alpha(o.child), 1);
}

TEST(FadableObstacle, RepeatedCallsInOneStateStartNothingNew) {
  Obstacle o(true);
  o.fadable->OnRayExit();  // already visible
  o.t.Step(1, kFrame);
  EXPECT_FLOAT_EQ(o.alpha(o.root), 1);
  o.fadable->OnRayHit();
  o.t.Step(4, kFrame);
  const float reached = o.alpha(o.root);
  o.fadable->OnRayHit();  // a restart would hold the alpha for a frame's share
  o.t.Step(1, kFrame);
  EXPECT_NEAR(o.alpha(o.root), reached - 1 / 15.0f, 1e-5);
}

TEST(FadableObstacle, AnInterruptedFadeTurnsBackFromTheAlphaReachedAndTakesAFullFade) {
  Obstacle o(true);
  o.fadable->OnRayHit();
  o.t.Step(4, kFrame);  // five frames of the fade: 0.1 s
  const float reached = o.alpha(o.root);
  EXPECT_NEAR(reached, 2 / 3.0f, 1e-5);
  o.fadable->OnRayExit();
  EXPECT_NEAR(o.alpha(o.root), reached + (1 - reached) / 15, 1e-5);
  // The way back from 2/3 takes 15 frames again, not the 5 spent so far. OnRayExit used the first,
  // so 13 more reach 14/15 of the way and one more ends it.
  o.t.Step(13, kFrame);
  EXPECT_LT(o.alpha(o.root), 1);
  o.t.Step(1, kFrame);
  EXPECT_FLOAT_EQ(o.alpha(o.root), 1);
  EXPECT_FLOAT_EQ(o.alpha(o.child), 1);
}

namespace {

struct FitCase {
  engine::Vector2 picture, frame;
  float scale;
};

}  // namespace

TEST(CharacterFitter, ScalesThePictureToFitItsFrameAndCentresIt) {
  // The scale is the smaller of the two side ratios: min(100/200, 100/100) = 0.5, min(100/50,
  // 100/100) = 1 and min(300/10, 60/10) = 6, so a small picture grows too.
  for (const FitCase& c : {FitCase{{200, 100}, {100, 100}, 0.5f}, FitCase{{50, 100}, {100, 100}, 1},
                           FitCase{{10, 10}, {300, 60}, 6}}) {
    TestWorld t;
    engine::GameObject& frame = t.world.CreateObject("frame");
    auto& frameRect = frame.AddComponent<engine::RectTransform>();
    frameRect.sizeDelta = c.frame;
    frameRect.anchoredPosition = {300, 200};
    engine::GameObject& picture = t.world.CreateObject("portrait");
    picture.transform().SetParent(&frame.transform());
    auto& pictureRect = picture.AddComponent<engine::RectTransform>();
    pictureRect.sizeDelta = c.picture;
    pictureRect.anchoredPosition = {5, 5};
    frame.AddComponent<CharacterFitter>().characterRect = &pictureRect;
    t.Step();
    EXPECT_EQ(picture.transform().localScale(), (engine::Vector3{c.scale, c.scale, 1}));
    EXPECT_EQ(pictureRect.anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_EQ(pictureRect.screenRect().center(), frameRect.screenRect().center());
  }
}

TEST(CharacterFitter, WithoutAPictureOrWithAnEmptyOneNothingChanges) {
  TestWorld t;
  engine::GameObject& frame = t.world.CreateObject("frame");
  frame.AddComponent<engine::RectTransform>();
  CharacterFitter& fitter = frame.AddComponent<CharacterFitter>();
  t.Step();
  engine::GameObject& picture = t.world.CreateObject("portrait");
  auto& pictureRect = picture.AddComponent<engine::RectTransform>();
  // A width of 0 gives no usable ratio, so the scale has to stay at one. The step above ran with
  // no picture set at all.
  pictureRect.sizeDelta = {0, 100};
  fitter.characterRect = &pictureRect;
  fitter.FitCharacterInContainer();
  EXPECT_EQ(picture.transform().localScale(), engine::Vector3::One());
}

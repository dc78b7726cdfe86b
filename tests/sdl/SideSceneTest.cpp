#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "scene/InitialCameraSetup.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// Both surfaces must have 32-bit pixels, and b must be at least as large as a, whose size sets the
// bounds. Rows are found by pitch, which counts bytes and may exceed the width.
int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) n += ra[x] != rb[x];
  }
  return n;
}

// The town at `quest`, with every scene of the game registered.
void OpenTown(TestWorld& t, const content::Content& content, int quest) {
  t.store.SetInt("currentQuestIndex", quest);
  RegisterTownScenes(t.world, content);
  t.world.LoadScene(scenes::kGameplay);
  t.RunFor(0.5);
}

// How many pixels change when the pictures of `hidden` are switched off: none, when the camera
// sees nothing of that scene.
int PixelsShowing(World& world, const Scene& hidden) {
  OffscreenView view(world);
  if (!view.ok()) {
    ADD_FAILURE() << SDL_GetError();
    return -1;
  }
  SDL_Surface* with = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&view.Capture()));
  for (Renderer* r : world.FindObjectsOfType<Renderer>())
    if (&r->gameObject().scene() == &hidden) r->SetEnabled(false);
  const int n = Differing(*with, view.Capture());
  SDL_FreeSurface(with);
  return n;
}

class SideScenes : public testing::TestWithParam<std::string_view> {};

// A side scene opens on top of the town, in the same world: its camera must see nothing of
// the town, so drawing it with the town's pictures switched off changes no pixel.
TEST_P(SideScenes, ShowNothingOfTheTownBeneath) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  OpenTown(t, *loaded.content, 7);
  t.world.LoadSceneAdditive(GetParam());
  t.RunFor(0.5);
  auto* town = t.world.FindObjectOfType<GameManager>();
  ASSERT_TRUE(town && town->initialCameraSetup && town->initialCameraSetup->initialCamera);
  town->initialCameraSetup->initialCamera->gameObject().SetActive(false);
  Scene* townScene = t.world.FindScene(scenes::kGameplay);
  ASSERT_TRUE(townScene);
  EXPECT_EQ(PixelsShowing(t.world, *townScene), 0);
}

// After a conversation inside a side scene, nothing of the town's interface comes back: no
// HUD buttons, no quest title. Switching the town's interface off then changes no pixel.
TEST_P(SideScenes, KeepTheTownsInterfaceAwayAfterADialogue) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  OpenTown(t, *loaded.content, 7);
  auto* town = t.world.FindObjectOfType<GameManager>();
  ASSERT_TRUE(town);
  const std::map<std::string_view, void (GameManager::*)()> loaders = {
      {scenes::kHomeYard, &GameManager::Load_YardScene},
      {scenes::kHomeInner, &GameManager::Load_HomeInnerScene},
      {scenes::kYardAal, &GameManager::Load_AAlHomeScene},
      {scenes::kHomeAal, &GameManager::Load_AAlInnerHomeScene}};
  (town->*loaders.at(GetParam()))();
  t.RunFor(0.5);
  DialogueDetails line;
  line.dialogueText = "سلام";
  const Vorra_DialogueData dialogue{"inside", {line}};
  auto* manager = t.world.FindObjectOfType<Vorra_DialogueManager>();
  ASSERT_TRUE(manager);
  manager->StartDialogue({&dialogue}, nullptr);
  t.RunFor(0.5);
  t.Tap();
  t.RunFor(0.5);
  ASSERT_FALSE(manager->isDialogueActive);

  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  SDL_Surface* with = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&view.Capture()));
  ASSERT_TRUE(with);
  Scene* townScene = t.world.FindScene(scenes::kGameplay);
  ASSERT_TRUE(townScene);
  for (RectTransform* r : t.world.FindObjectsOfType<RectTransform>())
    if (&r->gameObject().scene() == townScene) r->gameObject().SetActive(false);
  EXPECT_EQ(Differing(*with, view.Capture()), 0);
  SDL_FreeSurface(with);
}

// A home visit opens the room over the yard it began in, both in one world: the room's camera
// must see nothing of the yard, so drawing it with the yard's pictures switched off changes no
// pixel.
TEST(HomeVisit, TheRoomShowsNothingOfTheYardBeneath) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  OpenTown(t, *loaded.content, 15);
  auto* town = t.world.FindObjectOfType<GameManager>();
  ASSERT_TRUE(town);
  town->Load_YardScene();
  t.RunFor(0.5);
  town->Load_HomeInnerScene();
  t.RunFor(0.5);
  Scene* yard = t.world.FindScene(scenes::kHomeYard);
  ASSERT_TRUE(yard && t.world.FindScene(scenes::kHomeInner));
  EXPECT_EQ(PixelsShowing(t.world, *yard), 0);
}

// The haunted yard is first seen while "it is still light": at dusk; the return is at night.
TEST(HauntedYard, IsAtDuskOnTheFirstVisitAndDarkOnTheNightVisit) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  const auto brightness = [&](int quest, int yardHasLoaded) {
    TestWorld t;
    t.store.SetInt("currentQuestIndex", quest);
    t.store.SetInt("YardHasLoaded", yardHasLoaded);
    RegisterTownScenes(t.world, *loaded.content);
    t.world.LoadScene(scenes::kGameplay);
    t.RunFor(0.5);
    t.world.FindObjectOfType<GameManager>()->Load_AAlHomeScene();
    t.RunFor(0.5);
    OffscreenView view(t.world);
    EXPECT_TRUE(view.ok()) << SDL_GetError();
    const SDL_Surface& s = view.Capture();
    double sum = 0;
    for (int y = 0; y < s.h; y += 4) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
      for (int x = 0; x < s.w; x += 4)
        sum += (0.299 * ((row[x] >> 16) & 0xff) + 0.587 * ((row[x] >> 8) & 0xff) +
                0.114 * (row[x] & 0xff)) /
               255;
    }
    return sum / ((s.h / 4) * (s.w / 4));
  };
  const double dusk = brightness(39, 0), night = brightness(42, 1);
  EXPECT_GT(dusk, 0.4) << "night " << night;
  EXPECT_LT(night, dusk - 0.15) << "dusk " << dusk;
}

INSTANTIATE_TEST_SUITE_P(Town, SideScenes,
                         testing::Values(scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal,
                                         scenes::kHomeAal),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine::sdl

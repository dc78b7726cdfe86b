#include <gtest/gtest.h>

#include "flow/SceneNames.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/sdl/PointerRouter.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

bool Shown(const World& world, std::string_view name) {
  const GameObject* go = world.Find(name);
  return go && go->activeInHierarchy();
}

// A player reads the ending page and taps where the menu's «کد هدیه» will be: the tap closes
// the page and does nothing on the menu, whether its press and release share a frame or not.
TEST(EndingPage, ATapClosesThePageAndNothingOnTheMenuBeneath) {
  for (const bool oneFrame : {false, true}) {
    Town town;
    town.Open(scenes::kMenu);
    town.RunFor(1);
    const GameObject* gift = town.world.Find("giftButton");
    ASSERT_NE(gift, nullptr);
    const Vector2 at = gift->GetComponent<RectTransform>()->screenRect().center();
    ASSERT_FALSE(Shown(town.world, "phone"));

    const int end = static_cast<int>(town.content().quests.size());
    town.store.SetInt("previousQuestIndex", end - 1);
    town.OpenTownAt(end);
    town.RunFor(5);
    EXPECT_EQ(town.world.activeScene()->name(), scenes::kGameplay) << "the page waits";
    PointerRouter router{town.world};
    router.Down(at);
    if (!oneFrame) town.Step();
    router.Up(at);
    town.RunFor(1);
    EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
    EXPECT_FALSE(Shown(town.world, "phone")) << (oneFrame ? "in one frame" : "over two frames");
  }
}

}  // namespace
}  // namespace engine::sdl

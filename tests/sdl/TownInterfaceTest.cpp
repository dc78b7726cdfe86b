#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/sdl/DrawnFrame.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/ScreenSpace.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

// A frame's pixels as 0xAARRGGBB, kept apart from the view that painted them.
struct Pixels {
  explicit Pixels(const SDL_Surface& s) : width(s.w) {
    for (int y = 0; y < s.h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
      values.insert(values.end(), row, row + s.w);
    }
  }
  Uint32 At(int x, int y) const { return values[static_cast<size_t>(y * width + x)]; }
  int width;
  std::vector<Uint32> values;
};

// An element's rectangle on the picture (y down).
SDL_Rect Region(const GameObject& element) {
  const Rect r = element.GetComponent<RectTransform>()->screenRect();
  return {static_cast<int>(r.x), static_cast<int>(kReferenceHeight - r.y - r.height),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

double Brightness(Uint32 argb) {
  return (0.299 * ((argb >> 16) & 0xff) + 0.587 * ((argb >> 8) & 0xff) + 0.114 * (argb & 0xff)) /
         255;
}

int Differing(const Pixels& a, const Pixels& b, const SDL_Rect& r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

class TownInterface : public testing::Test {
 protected:
  void Open(int questIndex) {
    ASSERT_TRUE(session.ok()) << session.error();
    town.OpenTownAt(questIndex);
    town.RunFor(1);
    view = std::make_unique<OffscreenView>(town.world);
    ASSERT_TRUE(view->ok()) << SDL_GetError();
  }
  Pixels Capture() { return Pixels(view->Capture()); }

  SdlSession session{true};
  Town town;
  std::unique_ptr<OffscreenView> view;
};

// The white quest title stands on a dark backing wherever its letters may fall (it is set
// from the right), whatever sky, cloud or peak lies behind it.
TEST_F(TownInterface, TheQuestTitleReadsOnADarkBacking) {
  Open(5);
  RtlText& title = *New_QuestManager::Instance->currentQuestText;
  ASSERT_FALSE(title.text.empty());
  title.text.clear();
  const Pixels frame = Capture();
  const SDL_Rect r = Region(title.gameObject());
  double brightest = 0;
  // Inside the text's margins, where letters are drawn.
  for (int y = r.y + 10; y < r.y + r.h - 10; ++y)
    for (int x = r.x + r.w / 4; x < r.x + r.w - 24; ++x)
      brightest = std::max(brightest, Brightness(frame.At(x, y)));
  EXPECT_LT(brightest, 0.4);
}

// A hint sits under the panels: an open panel hides it, and the hint still shows above the
// panel, where it can be read.
TEST_F(TownInterface, AHintSitsUnderAnOpenPanelAndShowsAboveIt) {
  Open(1);
  GameManager& gm = *GameManager::Instance;
  New_QuestPanel& panel = *New_QuestManager::Instance->questPanel;
  panel.InitializeQuestPanel();
  gm.buyTutorial->SetActive(true);
  const Pixels with = Capture();
  gm.buyTutorial->SetActive(false);
  const Pixels without = Capture();
  const SDL_Rect under = Region(panel.gameObject());
  const SDL_Rect hint = Region(*gm.buyTutorial);
  EXPECT_EQ(Differing(with, without, under), 0) << "the hint is drawn over the panel";
  EXPECT_GT(Differing(with, without, hint), hint.w * hint.h / 2) << "the hint does not show";
}

// The work place's arrow lies by the avatar's feet, never over them, whichever way it points:
// a player tells whether he stands on a ring by where his feet are drawn.
TEST_F(TownInterface, TheWorkArrowLeavesTheFeetInSight) {
  Open(5);
  GameObject* post = town.world.Find("workPost");
  ASSERT_NE(post, nullptr);
  Transform& avatar = GameManager::Instance->player->transform();
  for (const Vector3 off : {Vector3{5, 0, 0}, Vector3{-5, 0, 0}, Vector3{0, 0, -6},
                            Vector3{4, 0, -4}, Vector3{-4, 0, -4}}) {
    avatar.SetPosition(post->transform().position() + off);
    town.RunFor(1.5);
    DrawnFrame record;
    view->Look(record);
    const DrawnThing *feet = nullptr, *arrow = nullptr;
    for (const DrawnThing& thing : record.things()) {
      if (thing.picture == "characters/rahim") feet = &thing;
      if (thing.picture == "economy/work_arrow") arrow = &thing;
    }
    ASSERT_TRUE(feet && arrow) << "at (" << off.x << ", " << off.z << ") from the post";
    EXPECT_FALSE(arrow->box.Contains(feet->at)) << "at (" << off.x << ", " << off.z << ")";
  }
}

}  // namespace
}  // namespace engine::sdl

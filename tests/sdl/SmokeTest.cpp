#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/ScreenSpace.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// The share of the picture not in its most common colour.
double Variety(const SDL_Surface& s) {
  std::map<Uint32, int> counts;
  for (int y = 0; y < s.h; y += 4) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; x += 4) ++counts[row[x]];
  }
  int total = 0, most = 0;
  for (const auto& [colour, n] : counts) {
    total += n;
    most = std::max(most, n);
  }
  return total ? 1.0 - static_cast<double>(most) / total : 0;
}

// A frame's pixels, kept apart from the view that painted them.
class Frame {
 public:
  explicit Frame(const SDL_Surface& s) : width_(s.w) {
    for (int y = 0; y < s.h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
      pixels_.insert(pixels_.end(), row, row + s.w);
    }
  }
  Uint32 At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  int width() const { return width_; }
  int height() const { return static_cast<int>(pixels_.size()) / width_; }

 private:
  int width_;
  std::vector<Uint32> pixels_;
};

// An element's rectangle on the picture (y down).
SDL_Rect Region(const RectTransform& rect) {
  const Rect r = rect.screenRect();
  return {static_cast<int>(r.x), static_cast<int>(kReferenceHeight - r.y - r.height),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

bool Inside(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// How many pixels differ between two frames, inside `region` and outside it.
struct Changes {
  int inside = 0, outside = 0;
};

Changes Compare(const Frame& a, const Frame& b, const SDL_Rect& region) {
  Changes changes;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.At(x, y) != b.At(x, y)) ++(Inside(region, x, y) ? changes.inside : changes.outside);
  return changes;
}

struct Shown {
  std::string_view scene;
  double seconds;
};

class Screens : public testing::TestWithParam<Shown> {};

TEST_P(Screens, TheSceneDrawsSomethingOffscreen) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  RegisterTownScenes(t.world, *loaded.content);
  t.world.LoadScene(GetParam().scene);
  t.RunFor(GetParam().seconds);
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  EXPECT_GT(Variety(view.Capture()), 0.02) << "a blank picture of " << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(Game, Screens,
                         testing::Values(Shown{scenes::kStartup, 0.5}, Shown{scenes::kMenu, 0.5},
                                         Shown{scenes::kGameplay, 1.0}),
                         [](const auto& info) { return std::string(info.param.scene); });

// A fresh game opens the town with its opening conversation. Painted three times over the
// same frame of the world (box open with its line, open with the line emptied, closed), only
// the box's own region may change, and the line must show inside the box's text place.
TEST(OpeningDialogue, IsDrawnInItsBoxOverTheTown) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  RegisterTownScenes(t.world, *loaded.content);
  t.world.LoadScene(scenes::kGameplay);
  t.RunFor(1.0);
  auto* manager = t.world.FindObjectOfType<Vorra_DialogueManager>();
  ASSERT_TRUE(manager && manager->isDialogueActive);
  ASSERT_TRUE(manager->animator && manager->dialoguePlace && manager->bg_dialogue);
  const std::string line = manager->dialoguePlace->text;
  ASSERT_FALSE(line.empty());
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();

  const Frame open(view.Capture());
  manager->dialoguePlace->text.clear();
  const Frame silent(view.Capture());
  manager->dialoguePlace->text = line;
  manager->animator->SetBool("isClose", true);
  const Frame closed(view.Capture());

  // The box with the figure of the speaker, who stands taller than it.
  SDL_Rect box = Region(*manager->animator->GetComponent<RectTransform>());
  if (manager->skeletonGraphic) {
    const SDL_Rect figure = Region(*manager->skeletonGraphic->GetComponent<RectTransform>());
    SDL_UnionRect(&box, &figure, &box);
  }
  const SDL_Rect backdrop = Region(*manager->bg_dialogue->GetComponent<RectTransform>());
  const SDL_Rect textPlace = Region(*manager->dialoguePlace->GetComponent<RectTransform>());
  const Changes shut = Compare(open, closed, box);
  EXPECT_EQ(shut.outside, 0) << "closing the box changed the town around it";
  EXPECT_GT(shut.inside, backdrop.w * backdrop.h / 2) << "the open box hardly shows";
  const Changes unsaid = Compare(open, silent, textPlace);
  EXPECT_EQ(unsaid.outside, 0) << "the line was drawn outside its text place";
  EXPECT_GT(unsaid.inside, 500) << "the line is not drawn";
}

}  // namespace
}  // namespace engine::sdl

namespace engine::sdl {
namespace {

// The columns where two frames differ, as [first, last]; {-1, -1} when none.
std::pair<int, int> ChangedColumns(const Frame& a, const Frame& b) {
  std::pair<int, int> span{-1, -1};
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.At(x, y) != b.At(x, y)) {
        if (span.first < 0 || x < span.first) span.first = x;
        span.second = std::max(span.second, x);
      }
  return span;
}

// The menu's notice about a save put aside is drawn in the middle of the screen.
TEST(MenuNotice, IsDrawnCentred) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  RegisterTownScenes(t.world, *loaded.content, "ذخیرهٔ قبلی خوانده نشد.");
  t.world.LoadScene(scenes::kMenu);
  t.RunFor(0.5);
  GameObject* notice = t.world.Find("saveNotice");
  ASSERT_NE(notice, nullptr);
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  const Frame shown(view.Capture());
  notice->SetActive(false);
  const Frame hidden(view.Capture());
  const auto [first, last] = ChangedColumns(shown, hidden);
  ASSERT_GE(first, 0) << "the notice is not drawn";
  EXPECT_NEAR((first + last) / 2.0, 960, 8);
}

}  // namespace
}  // namespace engine::sdl

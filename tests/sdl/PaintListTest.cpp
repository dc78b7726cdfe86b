#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "flow/SceneNames.h"
#include "platform/Input.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/PaintList.h"
#include "sdl/FrameTolerance.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

constexpr SDL_Rect kScreen{0, 0, 1920, 1080};

PaintList Steps(const std::vector<std::pair<SDL_Rect, int>>& steps) {
  PaintList list;
  for (const auto& [box, key] : steps) list.Add(box, PaintKey() << key, [] {});
  return list;
}

bool Inside(const SDL_Rect& box, const std::vector<SDL_Rect>& parts) {
  SDL_Rect on;
  if (!SDL_IntersectRect(&box, &kScreen, &on)) return true;
  // Every pixel of the box is in some part.
  for (int y = on.y; y < on.y + on.h; ++y)
    for (int x = on.x; x < on.x + on.w; ++x) {
      const SDL_Point p{x, y};
      bool found = false;
      for (const SDL_Rect& part : parts) found = found || SDL_PointInRect(&p, &part);
      if (!found) return false;
    }
  return true;
}

bool Disjoint(const std::vector<SDL_Rect>& parts) {
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      if (SDL_HasIntersection(&parts[i], &parts[j])) return false;
  return true;
}

// What a frame must draw again, from the frame before's steps and this one's.
TEST(ChangedParts, CoverEveryChangedStepOnceAndNothingElseWhenFew) {
  const SDL_Rect a{10, 10, 50, 50}, b{100, 10, 50, 50}, c{40, 40, 50, 50};
  const PaintedSteps before = Remember(Steps({{kWholeTarget, 0}, {a, 1}, {b, 2}}), 7);

  EXPECT_TRUE(ChangedParts(before, Steps({{kWholeTarget, 0}, {a, 1}, {b, 2}}), 7, kScreen).empty())
      << "nothing changed";

  const std::vector<SDL_Rect> moved =
      ChangedParts(before, Steps({{kWholeTarget, 0}, {c, 1}, {b, 2}}), 7, kScreen);
  EXPECT_TRUE(Inside(a, moved) && Inside(c, moved)) << "where it was and where it is";
  EXPECT_FALSE(Inside(b, moved)) << "what stood still is left";
  EXPECT_TRUE(Disjoint(moved)) << "a pixel in two parts would be blended twice";

  const std::vector<SDL_Rect> changedLook =
      ChangedParts(before, Steps({{kWholeTarget, 0}, {a, 1}, {b, 3}}), 7, kScreen);
  EXPECT_TRUE(Inside(b, changedLook));
  EXPECT_FALSE(Inside(a, changedLook));

  const std::vector<SDL_Rect> gone =
      ChangedParts(before, Steps({{kWholeTarget, 0}, {b, 2}}), 7, kScreen);
  EXPECT_TRUE(Inside(a, gone)) << "where a step went";
  EXPECT_FALSE(Inside(b, gone)) << "the steps after it are met again";
  const std::vector<SDL_Rect> came =
      ChangedParts(before, Steps({{kWholeTarget, 0}, {c, 5}, {a, 1}, {b, 2}}), 7, kScreen);
  EXPECT_TRUE(Inside(c, came)) << "where a step came";
  EXPECT_FALSE(Inside(b, came));

  // The whole screen, each for its own reason.
  for (const auto& [list, target, why] : std::vector<std::tuple<PaintList, int, const char*>>{
           {Steps({{kWholeTarget, 0}, {a, 1}, {b, 2}}), 8, "another target"},
           {Steps({{kWholeTarget, 9}, {a, 1}, {b, 2}}), 7, "the ground changed"}}) {
    const std::vector<SDL_Rect> parts = ChangedParts(before, list, target, kScreen);
    ASSERT_EQ(parts.size(), 1u) << why;
    EXPECT_TRUE(SDL_RectEquals(&parts[0], &kScreen)) << why;
  }
  EXPECT_EQ(ChangedParts({}, Steps({{a, 1}}), 7, kScreen).size(), 1u) << "no frame before";
}

TEST(ChangedParts, ManyScatteredChangesMergeIntoFewDisjointParts) {
  std::vector<std::pair<SDL_Rect, int>> was, now;
  for (int i = 0; i < 40; ++i) {
    const SDL_Rect box{(i * 397) % 1800, (i * 211) % 1000, 20 + i % 7, 30};
    was.push_back({box, i});
    now.push_back({{box.x + 3, box.y + 2, box.w, box.h}, i});
  }
  const std::vector<SDL_Rect> parts = ChangedParts(Remember(Steps(was), 1), Steps(now), 1, kScreen);
  EXPECT_LE(parts.size(), 6u);
  EXPECT_TRUE(Disjoint(parts));
  for (size_t i = 0; i < was.size(); ++i)
    EXPECT_TRUE(Inside(was[i].first, parts) && Inside(now[i].first, parts)) << i;
  for (const SDL_Rect& part : parts) {
    SDL_Rect on;
    EXPECT_TRUE(SDL_IntersectRect(&part, &kScreen, &on) && SDL_RectEquals(&on, &part))
        << "parts lie on the screen";
  }
}

// Two canvases over one world on a software renderer, drawing into picture targets as the
// window does (a target the renderer forgets the clip of whenever a painter draws into a
// scratch picture and comes back).
class TwoCanvases {
 public:
  explicit TwoCanvases(const World& world)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
    if (!renderer_) return;
    for (TexturePtr* target : {&keptTarget_, &wholeTarget_})
      target->reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      1920, 1080));
    kept_ = std::make_unique<Canvas>(renderer_, world);
    whole_ = std::make_unique<Canvas>(renderer_, world);
  }
  ~TwoCanvases() {
    kept_.reset();
    whole_.reset();
    keptTarget_.reset();
    wholeTarget_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }
  bool ok() const { return keptTarget_ && wholeTarget_ && kept_; }

  SurfacePtr PaintKept() { return Paint(*kept_, keptTarget_.get()); }
  SurfacePtr PaintWhole() {
    whole_->Forget();
    return Paint(*whole_, wholeTarget_.get());
  }

 private:
  SurfacePtr Paint(Canvas& canvas, SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    canvas.Paint();
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                         pixels->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    return pixels;
  }

  SurfacePtr surface_;
  SDL_Renderer* renderer_;
  TexturePtr keptTarget_, wholeTarget_;
  std::unique_ptr<Canvas> kept_, whole_;
};

// The town played for a while, one view drawing each frame only where it changed, checked
// against the same frame drawn whole: standing (passers-by, the rings' pulse, the speaker's
// breath), walking (the camera moves), stopping again; into the offscreen picture, and into
// picture targets as in the window. Every step the renderer cuts alike draws the very same
// pixels inside a part as over the whole frame, so nothing may differ.
TEST(FrameDrawnWhereItChanged, LooksLikeTheFrameDrawnWhole) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  for (const int questIndex : {-1, 5}) {
    Town town;
    if (questIndex >= 0) town.store.SetInt("currentQuestIndex", questIndex);
    town.Open(scenes::kGameplay);
    town.RunFor(1);
    OffscreenView kept(town.world), whole(town.world);
    TwoCanvases targets(town.world);
    ASSERT_TRUE(kept.ok() && whole.ok() && targets.ok()) << SDL_GetError();
    for (int frame = 0; frame < 150; ++frame) {
      town.world.input().SetKey(Key::Left, frame >= 40 && frame < 90);
      town.Step();
      const SDL_Surface& drawn = kept.Capture();
      const SurfacePtr drawnInTarget = targets.PaintKept();
      if (frame % 10 != 9) continue;
      whole.Forget();
      const FrameDifference d = CompareFrames(drawn, whole.Capture());
      EXPECT_EQ(d.worst, 0) << "quest " << questIndex << ", frame " << frame << ": " << Describe(d);
      const FrameDifference t = CompareFrames(*drawnInTarget, *targets.PaintWhole());
      EXPECT_EQ(t.worst, 0) << "into a target, quest " << questIndex << ", frame " << frame << ": "
                            << Describe(t);
    }
  }
}

}  // namespace
}  // namespace engine::sdl

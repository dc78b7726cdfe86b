#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/GroundCache.h"
#include "platform/sdl/GroundPainter.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

std::vector<Renderer*> Patches(const World& world) {
  std::vector<Renderer*> patches;
  for (Renderer* r : world.FindObjectsOfType<Renderer>())
    if (r->groundTile > 0) patches.push_back(r);
  return patches;
}

// The town's ground drawn twice over on one software renderer: straight onto the target, and
// through the cache. Both must leave the very same pixels, whatever changed in between.
class GroundCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.ok()) << session_.error();
    town_.Open(scenes::kGameplay);
    town_.Step(30);
    camera_ = town_.world.activeCamera();
    ASSERT_NE(camera_, nullptr);
    // With no patches both ways would show bare backdrop and agree without testing anything. A
    // fatal failure here keeps the test body from running.
    ASSERT_FALSE(Patches(town_.world).empty());
  }

  // The target's pixels after one frame of the ground, `cached` or drawn directly.
  std::vector<Uint32> Frame(bool cached, const engine::sdl::Frame& frame = {}) {
    const std::vector<Renderer*> found = Patches(town_.world);
    const std::vector<const Renderer*> patches(found.begin(), found.end());
    if (cached) {
      cache_.Draw(patches, *camera_, frame);
    } else {
      direct_.Draw(patches, *camera_, frame);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
  }

  // Scribbles over the target, so a cache that drew nothing cannot pass.
  void Spoil() {
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderClear(renderer_);
  }

  // Pictures of unequal size count as wholly different: the larger pixel count is returned, so a
  // comparison with zero fails and no index runs past the shorter one.
  static size_t Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }

  // Members are built in this order and lean on the ones above: the renderer draws into the
  // surface, the art library takes the renderer and the town's resources, and both painters take
  // the library.
  SdlSession session_{true};
  Town town_;
  SurfacePtr surface_{SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888)};
  SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  ArtLibrary art_{renderer_, town_.world.resources().root(), town_.log};
  GroundPainter direct_{renderer_, art_};
  GroundCache cache_{renderer_, art_};
  Camera* camera_ = nullptr;

 public:
  ~GroundCacheTest() override { SDL_DestroyRenderer(renderer_); }
};

// SetUp leaves the cache unused, so the first cached frame has to fill it and the second, with
// nothing changed, can reuse it.
TEST_F(GroundCacheTest, AKeptFrameIsTheDrawnFrame) {
  const std::vector<Uint32> direct = Frame(false);
  Spoil();
  EXPECT_EQ(Differing(Frame(true), direct), 0u) << "the frame that fills the cache";
  Spoil();
  EXPECT_EQ(Differing(Frame(true), direct), 0u) << "the frame copied from the cache";
}

struct Change {
  std::string name;
  std::function<void(Camera&, std::vector<Renderer*>&)> apply;
};

// Each change alters the picture; the cache must see it and draw the new picture.
TEST_F(GroundCacheTest, EveryChangeOfViewOrGroundIsDrawnAnew) {
  // The changes pile up, none being undone, so each is judged against the picture left by the one
  // before it.
  const std::vector<Change> changes{
      {"camera walks",
       [](Camera& c, auto&) {
         c.transform().Translate({0.7f, 0, 0.4f});
       }},
      {"camera turns",
       [](Camera& c, auto&) {
         c.transform().SetRotation(c.transform().rotation() * Quaternion::Euler({0, 3, 0}));
       }},
      {"field of view", [](Camera& c, auto&) { c.fieldOfView += 4; }},
      {"ambient light",
       [](Camera& c, auto&) {
         c.ambientLight = {0.6f, 0.6f, 0.8f, 1};
       }},
      {"sky colour",
       [](Camera& c, auto&) {
         c.backgroundColor = {0.9f, 0.5f, 0.3f, 1};
       }},
      {"patch tint",
       [](Camera&, auto& p) {
         p.front()->color = {1, 0.4f, 0.4f, 1};
       }},
      {"patch moves",
       [](Camera&, auto& p) {
         p.front()->transform().Translate({1.5f, 0, 0});
       }},
      {"patch art", [](Camera&, auto& p) { p.front()->art = p.back()->art; }},
      {"patch tile", [](Camera&, auto& p) { p.front()->groundTile *= 2; }},
      {"patch hidden", [](Camera&, auto& p) { p.front()->gameObject().SetActive(false); }},
  };
  std::vector<Uint32> before = Frame(true);
  for (const Change& change : changes) {
    std::vector<Renderer*> patches = Patches(town_.world);
    change.apply(*camera_, patches);
    const std::vector<Uint32> direct = Frame(false);
    // Guards the check below: if a change left the picture as it was, a cache that missed it would
    // still pass.
    EXPECT_NE(Differing(direct, before), 0u) << change.name << " changes nothing to see";
    Spoil();
    EXPECT_EQ(Differing(Frame(true), direct), 0u) << change.name;
    before = direct;
  }
}

// In the window the frame is drawn into a picture of its own, wider than the reference
// screen on a wide phone: the cache must draw into that target and leave it current.
TEST_F(GroundCacheTest, DrawsIntoTheCurrentTargetAtItsSize) {
  TexturePtr wide{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    2340, kReferenceHeight)};
  ASSERT_TRUE(wide) << SDL_GetError();
  ASSERT_EQ(SDL_SetRenderTarget(renderer_, wide.get()), 0) << SDL_GetError();
  // The origin centres the 1920 wide reference screen in the target: (2340 - 1920) / 2 = 210.
  const engine::sdl::Frame frame{2340, 210};
  const std::vector<Uint32> direct = Frame(false, frame);
  Spoil();
  const std::vector<Uint32> cached = Frame(true, frame);
  // A cache that switches targets to fill a picture of its own has to switch back, or whatever is
  // drawn next lands in the wrong place.
  EXPECT_EQ(SDL_GetRenderTarget(renderer_), wide.get());
  EXPECT_EQ(cached.size(), direct.size());
  EXPECT_EQ(Differing(cached, direct), 0u);
  // The texture is destroyed at the end of this scope, so it stops being the target first.
  SDL_SetRenderTarget(renderer_, nullptr);
}

}  // namespace
}  // namespace engine::sdl

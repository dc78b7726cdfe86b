/*
 * Draws one four-coloured picture in a small world and checks where its quarters land when its
 * texture offset changes. SetUp saves the picture as a PNG under a temporary resource root and
 * builds a camera and a figure that shows it. Each check sets the figure's offset or turn, then
 * Seen() paints the world and reads two rows of four samples into a string such as "RRBB GGYY".
 * The samples sit away from the quarters' borders, so each expected string can be worked out by
 * hand.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Camera.h"
#include "platform/FakeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/SeededRandom.h"
#include "platform/World.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

constexpr float kSide = 2.4f;  // a square picture stands this tall without a blocker

// A square picture of four coloured quarters (red, blue above; green, yellow below), shown
// by one figure in front of the camera; samples read which quarter lands where.
class ScrolledPicture : public testing::Test {
 protected:
  // A failed ASSERT here skips the test body, yet TearDown still runs and clears the folder.
  void SetUp() override {
    ASSERT_TRUE(session_.ok()) << session_.error();
    fs::create_directories(root_ / "art");
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    const Uint32 colours[] = {0xffff0000, 0xff0000ff, 0xff00ff00, 0xffffff00};
    for (int i = 0; i < 4; ++i) {
      const SDL_Rect quarter{(i % 2) * 16, (i / 2) * 16, 16, 16};
      SDL_FillRect(picture.get(), &quarter, colours[i]);
    }
    ASSERT_EQ(IMG_SavePNG(picture.get(), (root_ / "art" / "quarters.png").c_str()), 0);
    GameObject& eye = world_.CreateObject("Camera");
    // The eye is level with the middle of the picture, at height 1.2.
    eye.transform().SetPosition({0, kSide / 2, -6});
    eye.AddComponent<Camera>();
    figure_ = &world_.CreateObject("Figure").AddComponent<Renderer>();
    figure_->art = "quarters";
    world_.Step(1.0 / 60);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The quarters seen along the picture's top row, then its bottom row, from left to right.
  std::string Seen() {
    // A new view each time, so nothing painted for one offset carries over to the next.
    OffscreenView view(world_);
    const SDL_Surface& s = view.Capture();
    std::string seen;
    for (float fromTop : {0.25f, 0.75f}) {
      for (float across : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // The picture stands on y = 0 and is centred on x = 0: across 0.125 and fromTop 0.25 give
        // the world point (-0.9, 1.8).
        const Vector3 at = world_.activeCamera()->WorldToScreenPoint(
            {kSide * (across - 0.5f), kSide * (1 - fromTop), 0});
        const SDL_FPoint p = ToTarget({at.x, at.y});
        const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<int>(p.y) * s.pitch;
        seen += Name(reinterpret_cast<const Uint32*>(row)[static_cast<int>(p.x)]);
      }
      seen += ' ';
    }
    seen.pop_back();
    return seen;
  }

  static char Name(Uint32 argb) {
    // Alpha is masked off; a blended or background colour gives '?', which matches no expected
    // string.
    switch (argb & 0xffffff) {
      case 0xff0000:
        return 'R';
      case 0x0000ff:
        return 'B';
      case 0x00ff00:
        return 'G';
      case 0xffff00:
        return 'Y';
      default:
        return '?';
    }
  }

  // Members are built in this order, so root_ and log_ must precede resources_, and the services
  // must precede world_.
  SdlSession session_{true};
  fs::path root_ = fs::temp_directory_path() / ("town_scrolled_" + std::to_string(getpid()));
  MemoryStore store_;
  Log log_;
  HeadlessAudio audio_;
  Resources resources_{root_, log_};
  SeededRandom random_{1};
  FakeClock clock_;
  World world_{Services{store_, log_, audio_, resources_, random_, clock_}};
  Renderer* figure_ = nullptr;
};

TEST_F(ScrolledPicture, TheOffsetShiftsThePictureWithinItsQuadAndWrapsAround) {
  struct Case {
    Vector2 offset;
    const char* seen;
  };
  // An offset is added to the sampled place and its whole part dropped. With 0.25 across, the
  // samples read 0.375, 0.625, 0.875 and 1.125, which wraps to 0.125: "RBBR".
  const Case cases[] = {
      {{0, 0}, "RRBB GGYY"},     {{0.25f, 0}, "RBBR GYYG"},     {{0.5f, 0}, "BBRR YYGG"},
      {{-0.5f, 0}, "BBRR YYGG"}, {{0, 0.5f}, "GGYY RRBB"},      {{1.5f, -2.5f}, "YYGG BBRR"},
      {{3, -7}, "RRBB GGYY"},    {{0.25f, 0.4f}, "GYYG RBBR"},
  };
  for (const Case& c : cases) {
    figure_->textureOffset = c.offset;
    EXPECT_EQ(Seen(), c.seen) << c.offset.x << ", " << c.offset.y;
  }
}

TEST_F(ScrolledPicture, AFigureFacingLeftMirrorsItsScrolledPictureAsAWhole) {
  figure_->transform().SetEulerAngles({0, 180, 0});
  figure_->textureOffset = {0, 0};
  EXPECT_EQ(Seen(), "BBRR YYGG");
  // Sampling runs from right to left here: 0.875 + 0.25 wraps to 0.125, red. A shift in the
  // opposite direction would read "BRRB YGGY".
  figure_->textureOffset = {0.25f, 0};
  EXPECT_EQ(Seen(), "RBBR GYYG");
}

}  // namespace
}  // namespace engine::sdl

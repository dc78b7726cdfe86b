// The window module's entry point: the front end of GameWindow, OffscreenView and MixerAudio
// behind WindowFrontEnd.
#include <optional>

#include "platform/Log.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace engine::sdl {
namespace {

// Forwards the front end's calls to this namespace's run loops, sound and content checks, holding
// the SDL session that Start opens and a text checker made on first use.
class SdlFrontEnd : public WindowFrontEnd {
 public:
  std::string Start(bool offscreen) override {
    // A second call ends the session already held before it begins the new one.
    session_.emplace(offscreen);
    return session_->error();
  }

  int RunWindow(World& world, const char* title, const RunLimits& limits) override {
    return sdl::RunWindow(world, title, limits);
  }

  int RunOffscreen(World& world, const RunLimits& limits, double dt) override {
    return sdl::RunOffscreen(world, limits, dt);
  }

  int RunScreenshot(World& world, const std::filesystem::path& file, double after,
                    const InputScript* input) override {
    return sdl::RunScreenshot(world, file, after, input);
  }

  std::unique_ptr<AudioBackend> MakeAudio() override { return std::make_unique<MixerAudio>(); }

  std::string PictureProblem(const std::filesystem::path& file) override {
    return sdl::PictureProblem(file);
  }

  bool TextFits(std::string_view utf8, float width, float height, float fontSize) override {
    // Made at the first call, not with the object, because the check needs the session that Start
    // opens.
    if (!fit_) fit_.emplace(quiet_);
    return fit_->RightToLeftFits(utf8, width, height, fontSize);
  }

 private:
  std::optional<SdlSession> session_;  // first, so that it ends after the fonts
  // Stands before fit_, which is built from it, and so is destroyed after it.
  Log quiet_{false, false};
  std::optional<TextFit> fit_;
};

}  // namespace
}  // namespace engine::sdl

// C linkage keeps the exported name equal to the text in kMakeWindowFrontEnd, so the two must
// change together.
extern "C" [[gnu::visibility("default")]] engine::sdl::WindowFrontEnd*
town_make_window_front_end() {
  return new engine::sdl::SdlFrontEnd();
}

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AudioBackend.h"
#include "platform/sdl/FrontEnd.h"

namespace engine::sdl {

// The part of the front end that needs the SDL libraries (video, fonts, pictures, sound),
// reached through this interface only, so that the game's executable can load it as a module
// when it opens a window, takes a screenshot or checks content, and a headless run loads none
// of those libraries. Everything here runs inside the module.
class WindowFrontEnd {
 public:
  virtual ~WindowFrontEnd() = default;  // ends the SDL session, if one was started

  // Starts SDL for the run (see SdlSession); empty when it started, else why not.
  virtual std::string Start(bool offscreen) = 0;
  virtual int RunWindow(World& world, const char* title, const RunLimits& limits) = 0;
  virtual int RunOffscreen(World& world, const RunLimits& limits, double dt) = 0;
  virtual int RunScreenshot(World& world, const std::filesystem::path& file, double after,
                            const InputScript* input) = 0;
  virtual std::unique_ptr<AudioBackend> MakeAudio() = 0;
  // See PictureDecoder.h and TextFit.h; TextFits needs a started session.
  virtual std::string PictureProblem(const std::filesystem::path& file) = 0;
  virtual bool TextFits(std::string_view utf8, float width, float height, float fontSize) = 0;
};

// The module's one entry point: a new front end, owned by the caller. The module stays loaded
// to the end of the process, so that what it made can be destroyed at any time.
using MakeWindowFrontEnd = WindowFrontEnd* (*)();
inline constexpr const char* kMakeWindowFrontEnd = "town_make_window_front_end";

}  // namespace engine::sdl

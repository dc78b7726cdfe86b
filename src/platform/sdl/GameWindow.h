#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/Canvas.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/InputPlayer.h"
#include "platform/sdl/PointerRouter.h"
#include "platform/sdl/TextPainter.h"

namespace engine {
class World;
}

namespace engine::sdl {

// The game's resizable window: it feeds the pointer, touches and keys to the world, steps the
// world with the real frame time (held to kMaxFrameTime, so a stall does not throw the avatar
// across the town) and shows each frame scaled into the window with bars. F11 or Alt+Enter
// switch fullscreen, F3 outlines the trigger volumes. Losing focus, being minimised or hidden,
// or going to the background saves at once and lets the scene pause.
class GameWindow {
 public:
  static constexpr double kMaxFrameTime = 0.1;

  GameWindow(World& world, const char* title);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool ok() const { return canvas_ != nullptr; }
  const std::string& error() const { return error_; }

  // Plays until the window is closed, the limits are reached or a stop signal comes.
  void Run(const RunLimits& limits);
  // The same run a frame at a time, for hosts that call back once per frame (a web page):
  // Begin, then PlayFrame until it returns false. The limits must outlive the run.
  void Begin(const RunLimits& limits);
  bool PlayFrame();

 private:
  bool Handle(const SDL_Event& event);  // false to quit
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  Vector2 FromWindow(float x, float y) const;
  void Present();

  World* world_;
  std::string error_;
  const RunLimits* limits_ = nullptr;
  std::optional<InputPlayer> player_;
  Uint64 last_ = 0;
  double elapsed_ = 0;
  long framesPlayed_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TexturePtr frame_;
  std::unique_ptr<Canvas> canvas_;
  PointerRouter pointer_;
  bool vsync_ = false;
  bool outlineTriggers_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace engine::sdl

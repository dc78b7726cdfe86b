/*
 * Runs the game's frame loop over SDL. Each frame drains the event queue into the world's input
 * and the pointer router, steps the world by the measured time, then paints into an off-screen
 * texture that is copied into the window. Begin must come before PlayFrame, because it sets the
 * limits and the clock that PlayFrame reads; Run calls both and adds its own pacing where the
 * renderer has no vsync. Construction can stop part-way, leaving a message and no canvas, so ok()
 * has to be checked before a run.
 */
#include "platform/sdl/GameWindow.h"

#include <algorithm>

#include "platform/StopSignal.h"
#include "platform/World.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {
namespace {

// Seconds a frame should last when presenting does not wait for the display, about 16.7 ms.
constexpr double kFrameWithoutVsync = 1.0 / 60;

// The arrow keys and WASD steer; either Shift runs.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::Right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::Down;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Run;
    default:
      return std::nullopt;
  }
}

// A phone may end a game it no longer shows without a word: each of these saves and pauses.
bool LeavesThePlayer(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_FOCUS_LOST || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
         windowEvent == SDL_WINDOWEVENT_HIDDEN;
}

// Scans the whole keyboard state because several scancodes map to one key: with A and the left
// arrow both down, letting go of A still leaves Left held.
bool Held(const Uint8* keys, Key key) {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
    if (keys[code] && KeyOf(static_cast<SDL_Scancode>(code)) == key) return true;
  return false;
}

}  // namespace

GameWindow::GameWindow(World& world, const char* title) : world_(&world), pointer_(world) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  std::string chosen;
  if (window_) renderer_ = CreateFastestRenderer(window_, chosen);
  if (renderer_) world.log().Info("Renderer: " + chosen);
  if (renderer_) {
    // SDL reads this hint when a texture is created, so it has to be set before the frame texture
    // for that one to be scaled smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   kReferenceWidth, kReferenceHeight));
  }
  SDL_RendererInfo info;
  // The order of the tests matters: info holds nothing until the query has succeeded.
  vsync_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // A missing window or renderer also leaves frame_ empty, so this one test catches a failure at
  // any of the three steps, and canvas_ stays null.
  if (!frame_) {
    error_ = std::string("the window could not be opened: ") + SDL_GetError();
    return;
  }
  canvas_ = std::make_unique<Canvas>(renderer_, world);
}

GameWindow::~GameWindow() {
  // Textures need their renderer and the renderer its window, so they go in this order. Left to
  // the member destructors, canvas_ and frame_ would be released after the renderer was gone.
  canvas_.reset();
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void GameWindow::Run(const RunLimits& limits) {
  Begin(limits);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!PlayFrame()) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    // Only the rest of the frame is slept: 6 ms of work leaves about 10.67 ms, which the cast cuts
    // to a delay of 10.
    if (!vsync_ && spent < kFrameWithoutVsync)
      SDL_Delay(static_cast<Uint32>((kFrameWithoutVsync - spent) * 1000));
  }
}

void GameWindow::Begin(const RunLimits& limits) {
  limits_ = &limits;
  canvas_->RecordInto(limits.record);
  // Dropped first, so that a run whose limits carry no input is not fed by the previous run's
  // player.
  player_.reset();
  if (limits.input) player_.emplace(*limits.input, *world_, pointer_);
  // Starting the clock here keeps the time between construction and the run out of the first
  // frame.
  last_ = SDL_GetPerformanceCounter();
  elapsed_ = 0;
  framesPlayed_ = 0;
}

bool GameWindow::PlayFrame() {
  const RunLimits& limits = *limits_;
  // Tested before the count goes up: a limit of 3 plays three frames and the fourth call returns
  // false, and a limit of 0 plays none.
  if (limits.frames && framesPlayed_ >= *limits.frames) return false;
  ++framesPlayed_;
  for (SDL_Event event; SDL_PollEvent(&event);)
    if (!Handle(event)) return false;
  if (StopSignal()) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  // A stall of 2 s counts as 0.1 s. Since last_ still moves on to now, the rest is dropped and not
  // caught up in later frames.
  const double dt = std::min(
      static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency()),
      kMaxFrameTime);
  last_ = now;
  // Fed before this frame's time is added, so the first call of a run gets 0. The sum leaves out
  // the speed factor.
  if (player_) player_->Feed(elapsed_);
  elapsed_ += dt;
  // Faster than real time, the frame's game time is played in steps no longer than one.
  for (double left = dt * limits.speed; left > 0; left -= dt) {
    // With a dt of 0.02 and a speed of 2.5, the 0.05 s to play become steps of about 0.02, 0.02
    // and 0.01. The drive callback, when set, runs ahead of each step and can end the run before
    // the frame is shown. A dt or speed of zero takes no step at all.
    if (limits.drive && !limits.drive(pointer_)) return false;
    world_->Step(std::min(left, dt));
  }
  Present();
  return true;
}

// With two output pixels to a window point, an x of 100 becomes 200 before the viewport maps it to
// reference units. A window of no size keeps the factor at 1 instead of dividing by zero.
Vector2 GameWindow::FromWindow(float x, float y) const {
  int w = 0, h = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Mouse events come in window points; the viewport is in output pixels (high-DPI screens).
  const float sx = w > 0 ? static_cast<float>(outW) / w : 1,
              sy = h > 0 ? static_cast<float>(outH) / h : 1;
  const Frame frame = FrameFor(outW, outH);
  return WindowToReference(frame, FrameViewport(frame, outW, outH), x * sx, y * sy);
}

bool GameWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      world_->store().Flush();
      return false;
    // One switch away can raise several of these events, so EnterBackground may be called more
    // than once in a row.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      world_->EnterBackground();
      break;
    case SDL_WINDOWEVENT:
      if (LeavesThePlayer(event.window.event)) world_->EnterBackground();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; their mouse copies would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        pointer_.Down(
            FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      else
        pointer_.Up(
            FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Moves count only while the left button is down; plain hovering is not passed on.
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        pointer_.Move(
            FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so turning it back gives the same direction in
      // both modes.
      world_->input().Scroll(static_cast<float>(
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    default:
      break;
  }
  return true;
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  // Auto-repeat is left out, or holding F11 would keep switching the window back and forth.
  if (key.type == SDL_KEYDOWN && !key.repeat) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && code == SDL_SCANCODE_RETURN)) {
      // SDL's desktop fullscreen flag includes the plain fullscreen bit, so this is true in either
      // fullscreen mode.
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    if (code == SDL_SCANCODE_F3) outlineTriggers_ = !outlineTriggers_;
  }
  if (const auto mapped = KeyOf(code))
    world_->input().SetKey(*mapped, Held(SDL_GetKeyboardState(nullptr), *mapped));
}

void GameWindow::HandleFinger(const SDL_TouchFingerEvent& finger) {
  // Only the first finger down is the pointer; others wait until it lifts.
  if (finger.type == SDL_FINGERDOWN && fingerDown_) return;
  // Moves and lifts count for the tracked finger alone. If a second finger joins and the first
  // then lifts, the second must lift and touch again before it is followed.
  if (finger.type != SDL_FINGERDOWN && (!fingerDown_ || finger.fingerId != finger_)) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Frame frame = FrameFor(w, h);
  // Finger places run from 0 to 1 across the window, so they scale straight to output pixels
  // without the step from points that FromWindow needs.
  const Vector2 at =
      WindowToReference(frame, FrameViewport(frame, w, h), finger.x * static_cast<float>(w),
                        finger.y * static_cast<float>(h));
  if (finger.type == SDL_FINGERDOWN) {
    fingerDown_ = true;
    finger_ = finger.fingerId;
    pointer_.Down(at);
  } else if (finger.type == SDL_FINGERMOTION) {
    pointer_.Move(at);
  } else {
    fingerDown_ = false;
    pointer_.Up(at);
  }
}

void GameWindow::Present() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Frame frame = FrameFor(w, h);
  // A window wider than the reference screen gets a wider picture: more of the world.
  if (int width = 0; SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, nullptr) == 0 &&
                     width != frame.width) {
    // The old texture goes only once the new one exists, so a failure still leaves something to
    // draw into and the next frame tries again.
    if (TexturePtr wider{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, frame.width,
                                           kReferenceHeight)})
      frame_ = std::move(wider);
  }
  int width = kReferenceWidth;
  SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, nullptr);
  // Painting and the viewport both use this frame, so they agree with each other even when the
  // texture could not be remade at the wanted width.
  const Frame drawn = width == frame.width ? frame : Frame{};
  SDL_SetRenderTarget(renderer_, frame_.get());
  canvas_->Paint(pointer_.held(), outlineTriggers_, drawn);
  SDL_SetRenderTarget(renderer_, nullptr);
  // The black clear makes the bars. It must follow the switch back to the window, or it would wipe
  // the picture just painted.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect viewport = FrameViewport(drawn, w, h);
  SDL_RenderCopy(renderer_, frame_.get(), nullptr, &viewport);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl

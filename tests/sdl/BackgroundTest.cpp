#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/FrontEnd.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// Each way the device takes the window away saves what was played and tells the scenes.
TEST(Window, EveryWayOfLeavingThePlayerSavesAndTellsTheScenes) {
  // A window of the dummy driver, drawn in software: the offscreen driver's windows load a GL
  // library and drop it, keeping allocations the leak checker cannot name.
  struct DummyVideo {
    DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~DummyVideo() { unsetenv("SDL_VIDEODRIVER"); }
  } video;
  SdlSession session{false};
  ASSERT_TRUE(session.ok()) << session.error();
  for (SDL_Event event :
       {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND),
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
        WindowEvent(SDL_WINDOWEVENT_HIDDEN)}) {
    SCOPED_TRACE(event.type == SDL_WINDOWEVENT ? 1000 + event.window.event : event.type);
    TestWorld t;
    int told = 0;
    t.world.enteredBackground.Subscribe([&] {
      ++told;
      EXPECT_EQ(t.store.disk()->values.count("currentQuestIndex"), 1u) << "saved first";
    });
    t.store.SetInt("currentQuestIndex", 7);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    RunLimits limits;
    limits.frames = 1;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    EXPECT_EQ(RunWindow(t.world, "town", limits), 0);
    EXPECT_GE(told, 1);
  }
}

}  // namespace
}  // namespace engine::sdl

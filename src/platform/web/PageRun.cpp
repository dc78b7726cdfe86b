#include "platform/web/PageRun.h"

#include <emscripten.h>

#include <iostream>
#include <memory>

#include "platform/Store.h"
#include "platform/World.h"
#include "platform/sdl/GameWindow.h"
#include "platform/web/SaveFolder.h"

namespace engine::web {
namespace {

constexpr const char* kSaveFolder = "/save";

struct PageRunState {
  World* world;
  sdl::RunLimits limits;
  std::function<void(int)> ended;
  std::unique_ptr<sdl::GameWindow> window;
  SaveFolder save{kSaveFolder};
  bool drawn = false;
};

// The page plays one run for its whole life.
PageRunState* run = nullptr;

void PlayFrame() {
  const bool going = run->window->PlayFrame();
  if (!run->drawn) {
    run->drawn = true;
    EM_ASM(if (Module.townFirstFrame) Module.townFirstFrame());  // the loading page goes
  }
  run->save.Keep();
  if (going) return;
  emscripten_cancel_main_loop();
  run->world->store().Flush();
  run->save.Keep();
  run->ended(0);
}

}  // namespace

void RunInPage(World& world, const char* title, sdl::RunLimits limits,
               std::function<void(int status)> ended) {
  run = new PageRunState{&world, std::move(limits), std::move(ended), nullptr};
  run->window = std::make_unique<sdl::GameWindow>(world, title);
  if (!run->window->ok()) {
    std::cerr << "town: " << run->window->error() << "\n";
    run->ended(1);
    return;
  }
  run->window->Begin(run->limits);
  emscripten_set_main_loop(&PlayFrame, 0, false);
}

}  // namespace engine::web

// The page calls these when it is hidden or left, and shown again. A hidden page may never be
// shown again: what was played is saved and copied to storage now, as when a window goes to
// the background, and no frame is played until it is back.
extern "C" EMSCRIPTEN_KEEPALIVE void town_page_hidden() {
  using engine::web::run;
  if (!run) return;
  run->world->EnterBackground();
  run->save.Keep();
  emscripten_pause_main_loop();
}

extern "C" EMSCRIPTEN_KEEPALIVE void town_page_shown() {
  if (engine::web::run) emscripten_resume_main_loop();
}

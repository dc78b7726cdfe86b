#pragma once

#include <functional>

#include "platform/sdl/FrontEnd.h"

namespace engine {
class World;
}

namespace engine::web {

// Plays the world in the page's canvas, one frame each time the browser draws, and returns at
// once: the page's event loop must stay free between frames. `ended` gets the run's status
// when it ends by itself. Whenever the saved game changes on disk the save folder is copied
// to the browser's storage; a hidden or left page saves, copies it and stops playing until
// it is shown again (see town_page_hidden).
void RunInPage(World& world, const char* title, sdl::RunLimits limits,
               std::function<void(int status)> ended);

}  // namespace engine::web

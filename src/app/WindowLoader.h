#pragma once

#include <memory>
#include <string>

#include "platform/sdl/WindowFrontEnd.h"

// The window front end, from the module beside the game's executable: null, with the reason
// in `error`, when the module or the libraries it needs cannot be loaded.
std::unique_ptr<engine::sdl::WindowFrontEnd> LoadWindowFrontEnd(std::string& error);

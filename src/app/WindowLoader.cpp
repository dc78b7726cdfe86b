#include "app/WindowLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

std::unique_ptr<engine::sdl::WindowFrontEnd> LoadWindowFrontEnd(std::string& error) {
  // Beside the executable, wherever it was started from; never searched for elsewhere.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error =
        "the window module cannot be found: the game's own path is unknown (" + ec.message() + ")";
    return nullptr;
  }
  const std::filesystem::path path = self.parent_path() / TOWN_WINDOW_MODULE;
  // Never closed: what the module made may live to the end of the process. Bound lazily, as
  // the libraries of an executable are: binding all of them now would slow the window's start.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  const auto make = module ? reinterpret_cast<engine::sdl::MakeWindowFrontEnd>(
                                 dlsym(module, engine::sdl::kMakeWindowFrontEnd))
                           : nullptr;
  if (!make) {
    const char* why = dlerror();
    error = std::string("the window module cannot be loaded: ") + (why ? why : path.c_str());
    return nullptr;
  }
  return std::unique_ptr<engine::sdl::WindowFrontEnd>(make());
}

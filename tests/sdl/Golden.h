#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine::sdl {

inline const std::filesystem::path kGoldenDir =
    std::filesystem::path(__FILE__).parent_path() / "golden";

// Set TOWN_ACCEPT_GOLDEN=1 to take the pictures of this run as the new golden images.
inline bool AcceptingGolden() {
  const char* accept = std::getenv("TOWN_ACCEPT_GOLDEN");
  return accept && std::string_view(accept) == "1";
}

}  // namespace engine::sdl

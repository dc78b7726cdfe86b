#pragma once

#include <string_view>

namespace engine {
class Log;
class Store;
}  // namespace engine

// A saved setting the player chose: one not a number, outside [low, high] or of another type
// reads as absent from now on (the default is written over it) and the log names it once.
// Returns the value the game should use.
float CheckStoredSetting(engine::Store& store, engine::Log& log, std::string_view key, float low,
                         float high, float fallback);
int CheckStoredSetting(engine::Store& store, engine::Log& log, std::string_view key, int low,
                       int high, int fallback);

#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its saved game unless told otherwise: $XDG_DATA_HOME/town/save.db,
// else ~/.local/share/town/save.db. Creates the folder when it can; when it cannot, opening
// the store there reports it.
std::filesystem::path DefaultSavePath();

// Where the game writes its log: $XDG_STATE_HOME/town/town.log, else
// ~/.local/state/town/town.log. Creates the folder when it can.
std::filesystem::path DefaultLogPath();

}  // namespace engine

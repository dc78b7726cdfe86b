#pragma once

#include <filesystem>
#include <string>

// Checks of the paths a command line names, made before anything starts, so that a run is not
// played through only to find at its end that its result has nowhere to go. Each returns why the
// path cannot serve, in one line, or empty.

// A file the run will write (--screenshot, --flush-report): its folder must exist, and what
// already stands under its name must be a file the run may replace or append to.
std::string RefusedOutputPath(const std::filesystem::path& file);

// A folder given as the game's content that plainly is not (say /etc).
std::string RefusedContentFolder(const std::filesystem::path& dir);

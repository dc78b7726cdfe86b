/*
 * Chooses the save and log paths from the XDG variables or the home folder, creating the game's
 * folder on the way.
 */
#include "platform/SavePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path HomeFolder() {
  // An unset or empty HOME gives way to the user database, then to the current folder.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return fs::current_path();
}

// Relative values of the variables are to be ignored.
fs::path BaseFolder(const char* variable, const char* underHome) {
  const char* base = std::getenv(variable);
  if (base && fs::path(base).is_absolute()) return base;
  return HomeFolder() / underHome;
}

fs::path GameFolder(const char* variable, const char* underHome) {
  fs::path folder = BaseFolder(variable, underHome) / "town";
  std::error_code ec;
  // The error code keeps a failure from throwing; the path is returned either way.
  fs::create_directories(folder, ec);
  return folder;
}

}  // namespace

fs::path DefaultSavePath() {
  return GameFolder("XDG_DATA_HOME", ".local/share") / "save.db";
}

fs::path DefaultLogPath() {
  return GameFolder("XDG_STATE_HOME", ".local/state") / "town.log";
}

}  // namespace engine

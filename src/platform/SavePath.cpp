#include "platform/SavePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return fs::current_path();
}

// Relative values of the variable are to be ignored.
fs::path DataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return data;
  return HomeFolder() / ".local" / "share";
}

}  // namespace

fs::path DefaultSavePath() {
  fs::path folder = DataFolder() / "town";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder / "save.db";
}

}  // namespace engine

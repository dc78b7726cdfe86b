/*
 * Asks the file system about a path without opening or changing anything, and answers with the
 * first reason found against it.
 */
#include "app/PathChecks.h"

#include <system_error>

namespace fs = std::filesystem;

std::string RefusedOutputPath(const fs::path& file) {
  // A bare "shot.png" has no parent path and means the current folder.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  if (!file.has_filename()) return "it names a folder, not a file";
  if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_directory(status)) return "it is a folder";
  // A name not yet taken passes, while a device or a pipe is refused.
  if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not a regular file";
  return {};
}

std::string RefusedContentFolder(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "there is no content folder " + dir.string();
  // One of the two is enough here; whether the content is complete is left to the loader.
  if (!fs::exists(fs::symlink_status(dir / "quests.json", ec)) &&
      !fs::exists(fs::symlink_status(dir / "scenes", ec)))
    return dir.string() + " holds no game content (no quests.json, no scenes folder)";
  return {};
}

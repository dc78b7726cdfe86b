#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Diagnostic.h"

namespace content::testing {

// The small fixture story: five quests, a few dialogues, every kind of file. It loads
// without errors; the checker finds only that the list is too short for the real game.
std::filesystem::path FixtureDir();

// A private copy of a content folder (the fixture unless told) in a temporary folder,
// changed by a test and removed after.
class TempContent {
 public:
  explicit TempContent(const std::filesystem::path& from = FixtureDir());
  ~TempContent();
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  void Write(const std::string& relative, const std::string& text) const;
  void Remove(const std::string& relative) const;
  void Patch(const std::string& relative,
             const std::function<void(nlohmann::ordered_json&)>& change) const;

  // Each finding as printed, with this folder's path taken off the file names.
  std::vector<std::string> Lines(const Diagnostics& diagnostics) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace content::testing

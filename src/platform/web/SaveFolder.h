#pragma once

#include <filesystem>
#include <string>

namespace engine::web {

// The page's save folder, kept in the browser's storage: the page mounts and loads it before
// the game starts; this copies it back whenever what it holds has changed.
class SaveFolder {
 public:
  explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Copies the folder to storage when its files have changed since the last copy.
  void Keep();

 private:
  std::string Fingerprint() const;

  std::filesystem::path folder_;
  std::string kept_;
};

}  // namespace engine::web

#pragma once

#include <memory>
#include <string>

#include "content/ContentLoader.h"
#include "support/TestWorld.h"

// The real game on a test world: the shipped content (or another folder) with every scene
// registered, the saved store in memory.
class Town : public TestWorld {
 public:
  explicit Town(const std::string& contentDir = ContentDir(), std::string saveNotice = {},
                engine::Http* network = nullptr);
  // The shipped content on a store that starts from `disk`.
  explicit Town(std::shared_ptr<engine::MemoryDisk> disk);

  const content::Content& content() const { return *loaded_.content; }
  // Opens a scene the way the game does and steps one frame so it exists.
  void Open(std::string_view scene);
  // Opens "Gameplay" at a saved quest index.
  void OpenTownAt(int questIndex);
  int questIndex() const { return store.GetInt("currentQuestIndex"); }

 private:
  content::LoadedContent loaded_;
};

/*
 * Loads the content and registers the game's scenes on a test world, then opens scenes by name for
 * the tests.
 */
#include "support/Town.h"

#include <stdexcept>

#include "app/scenes/TownScenes.h"
#include "flow/SceneNames.h"

Town::Town(const std::string& contentDir, std::string saveNotice, engine::Http* network)
    : TestWorld(std::make_shared<engine::MemoryDisk>(), network),
      loaded_(content::LoadContent(contentDir)) {
  // A failed load stops here, before the next line dereferences the content.
  if (!loaded_.ok()) throw std::runtime_error("content does not load: " + contentDir);
  RegisterTownScenes(world, *loaded_.content, std::move(saveNotice));
}

Town::Town(std::shared_ptr<engine::MemoryDisk> disk)
    : TestWorld(std::move(disk)), loaded_(content::LoadContent(ContentDir())) {
  if (!loaded_.ok()) throw std::runtime_error("content does not load");
  RegisterTownScenes(world, *loaded_.content, {});
}

void Town::Open(std::string_view scene) {
  world.LoadScene(scene);
  Step();
}

void Town::OpenTownAt(int questIndex) {
  // The index is stored first, so it is already there when the scene loads.
  store.SetInt("currentQuestIndex", questIndex);
  Open(scenes::kGameplay);
}

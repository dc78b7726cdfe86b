#include "app/scenes/TownScenes.h"

#include "app/scenes/SceneBuilders.h"
#include "flow/SceneNames.h"

void RegisterTownScenes(engine::World& world, const content::Content& content) {
  const content::Content* c = &content;
  world.RegisterScene(std::string(scenes::kStartup),
                      [c](engine::Scene& s) { BuildStartup(s, *c); });
  world.RegisterScene(std::string(scenes::kMenu), [c](engine::Scene& s) { BuildMenu(s, *c); });
  world.RegisterScene(std::string(scenes::kGameplay),
                      [c](engine::Scene& s) { BuildGameplay(s, *c); });
  for (std::string_view name :
       {scenes::kMarket, scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal, scenes::kHomeAal})
    world.RegisterScene(std::string(name),
                        [c, name](engine::Scene& s) { BuildCameraOnly(s, *c, name); });
}

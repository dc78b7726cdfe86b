/*
 * Ties scene names to the functions that build them. Registration only stores closures in the
 * world; a builder runs when its closure is called with a scene.
 */
#include "app/scenes/TownScenes.h"

#include "app/scenes/SceneBuilders.h"
#include "flow/SceneNames.h"

void RegisterTownScenes(engine::World& world, const content::Content& content,
                        std::string saveNotice, KeepSavedGame keepAside) {
  using Builder = void (*)(engine::Scene&, const content::Content&);
  const std::pair<std::string_view, Builder> builders[] = {
      {scenes::kStartup, BuildStartup},   {scenes::kGameplay, BuildGameplay},
      {scenes::kHomeYard, BuildHomeYard}, {scenes::kHomeInner, BuildHomeInner},
      {scenes::kYardAal, BuildYardAal},   {scenes::kHomeAal, BuildHomeAal},
      {scenes::kStore, BuildStore},       {scenes::kMarket, BuildMarket},
  };
  // The closures outlive this call, so they copy this pointer and not the content itself.
  const content::Content* c = &content;
  // The menu stays out of the table because its builder takes two more arguments than Builder
  // allows.
  world.RegisterScene(std::string(scenes::kMenu), [c, saveNotice, keepAside](engine::Scene& s) {
    BuildMenu(s, *c, saveNotice, keepAside);
  });
  for (const auto& [name, build] : builders)
    world.RegisterScene(std::string(name), [c, build = build](engine::Scene& s) { build(s, *c); });
}

// This list is separate from the table above, so a new scene must be added to both.
std::vector<std::string_view> TownSceneNames() {
  return {scenes::kStartup, scenes::kMenu,     scenes::kGameplay,
          scenes::kMarket,  scenes::kHomeYard, scenes::kHomeInner,
          scenes::kYardAal, scenes::kHomeAal,  scenes::kStore};
}

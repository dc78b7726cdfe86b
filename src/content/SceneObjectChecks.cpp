#include "content/Checks.h"

// Objects without which a scene's code has nothing to work on: the story would stall there.
namespace content {
namespace {

void NeedObject(const LoadedContent& loaded, std::string_view scene, std::string_view object,
                std::string_view why, Diagnostics& out) {
  const SceneLayout* layout = loaded.content->Scene(scene);
  if (!layout || layout->Find(object)) return;
  out.push_back(loaded.At(files::Scene(loaded.content->dir, scene), "/objects",
                          "expected an object " + Quoted(std::string(object)) + " (" +
                              std::string(why) + "), found none"));
}

void NeedPoints(const LoadedContent& loaded, std::string_view scene, std::string_view object,
                std::string_view points, std::string_view why, Diagnostics& out) {
  const SceneLayout* layout = loaded.content->Scene(scene);
  const SceneObject* found = layout ? layout->Find(object) : nullptr;
  if (!found) return;
  const std::vector<engine::Vector3>* list = found->Points(points);
  if (list && !list->empty()) return;
  out.push_back(loaded.At(files::Scene(loaded.content->dir, scene),
                          ChildPointer("/objects", object),
                          "expected at least one point " + Quoted(std::string(points)) + " (" +
                              std::string(why) + "), found none"));
}

}  // namespace

void CheckSceneObjects(const LoadedContent& loaded, Diagnostics& out) {
  NeedObject(loaded, kGameplayScene, "player", "the avatar the story is played with", out);
  NeedObject(loaded, kAalYardScene, kAalYardObject, "the night walk through the yard", out);
  NeedPoints(loaded, kAalYardScene, kAalYardObject, kAalWaypoints, "where the night walk leads",
             out);
  NeedPoints(loaded, kAalYardScene, kAalYardObject, "nextButtons", "the point tapped to walk on",
             out);
}

}  // namespace content

/*
 * Adds objects to the scene's owning list and works out the roots from the parent links on each
 * call, so re-parenting needs no bookkeeping here.
 */
#include "platform/Scene.h"

namespace engine {

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& go = *objects_.back();
  // False leaves the local values as they are, so the object starts at the parent's origin.
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_)
    if (!go->transform().parent()) roots.push_back(go.get());
  return roots;
}

}  // namespace engine

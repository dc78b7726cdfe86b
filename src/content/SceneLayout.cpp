/*
 * Looks up scene objects and their tuning values by name, answering a missing name with the
 * caller's fallback or null.
 */
#include "content/SceneLayout.h"

namespace content {

float SceneObject::Number(std::string_view key, float fallback) const {
  auto it = numbers.find(key);
  return it == numbers.end() ? fallback : it->second;
}

const std::vector<engine::Vector3>* SceneObject::Points(std::string_view key) const {
  auto it = points.find(key);
  return it == points.end() ? nullptr : &it->second;
}

// A linear search, so the first object in file order wins when names repeat.
const SceneObject* SceneLayout::Find(std::string_view objectName) const {
  for (const SceneObject& object : objects) {
    if (object.name == objectName) return &object;
  }
  return nullptr;
}

}  // namespace content

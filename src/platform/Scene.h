/*
 * Owns a scene's objects and keeps a link to its world; new objects enter through CreateObject.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

class World;

// A loaded scene: it owns its objects, in creation order.
class Scene {
 public:
  Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  World& world() const { return *world_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> rootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  World* world_;
  std::string name_;
  // Held by pointer, so the references and raw pointers handed out stay valid when the vector
  // grows and moves its elements.
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine

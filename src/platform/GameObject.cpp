/*
 * Ties an object to its scene's world: changes to its active flag, its components or its place in
 * the hierarchy are passed on there. Activity is worked out on demand from the chain of parents
 * rather than stored.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

World& GameObject::world() const {
  return scene_->world();
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world().SyncActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference is taken before the move, which leaves `component` null.
  Component& c = *component;
  // The owner and the list entry are in place before the world gets to see the component.
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  world().Register(c);
}

void GameObject::HierarchyChanged() {
  world().physics().HierarchyChanged();  // a collider may now belong to another body
  world().SyncActivation(*this);
}

std::vector<Ref<Component>> GameObject::ComponentRefs() const {
  std::vector<Ref<Component>> refs;
  refs.reserve(components_.size());
  for (const auto& c : components_) refs.emplace_back(c.get());
  return refs;
}

}  // namespace engine

/*
 * Keeps bools, floats and triggers in separate maps, so one name can exist in each. Setters go
 * through Slot, which creates a missing entry; getters go through Read, which returns a default
 * and adds nothing.
 */
#include "platform/Animator.h"

namespace engine {
namespace {

template <class Map>
auto& Slot(Map& map, std::string_view name) {
  // Looked up by view first, so a string is built only for a new name.
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(std::string(name), typename Map::mapped_type{}).first;
  return it->second;
}

template <class Map>
typename Map::mapped_type Read(const Map& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  Slot(bools_, name) = value;
}

bool Animator::GetBool(std::string_view name) const {
  return Read(bools_, name);
}

void Animator::SetFloat(std::string_view name, float value) {
  Slot(floats_, name) = value;
}

float Animator::GetFloat(std::string_view name) const {
  return Read(floats_, name);
}

void Animator::SetTrigger(std::string_view name) {
  Trigger& t = Slot(triggers_, name);
  t.set = true;
  // Counts even when already set: two calls give 2, and ResetTrigger leaves the count alone.
  ++t.count;
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second.set = false;
}

bool Animator::GetTrigger(std::string_view name) const {
  return Read(triggers_, name).set;
}

int Animator::TriggerCount(std::string_view name) const {
  return Read(triggers_, name).count;
}

}  // namespace engine

/*
 * Finds a loaded scene by name, or null when absent.
 */
#include "content/Content.h"

namespace content {

const SceneLayout* Content::Scene(std::string_view name) const {
  auto it = scenes.find(name);
  return it == scenes.end() ? nullptr : &it->second;
}

}  // namespace content

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ComponentEntry.h"
#include "dialogue/Vorra_DialogueData.h"
#include "platform/Math.h"

namespace content {

struct TriggerShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  engine::Vector3 size = engine::Vector3::One();  // box
  float radius = 0.5f;                            // sphere
};

// One named object of a scene file. Typed maps carry whatever its scene builder reads by
// name (speeds, waypoints, dialogues); absent names mean the builder's own default.
struct SceneObject {
  std::string name;
  std::string tag;
  bool active = true;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale = engine::Vector3::One();
  std::string art;   // picture name; empty when none
  std::string clip;  // audio clip name; empty when none
  std::optional<TriggerShape> trigger;
  std::optional<TriggerShape> body;        // solid collider of a figure that walls stop
  std::optional<engine::Vector3> blocker;  // box size of a static blocker
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, engine::Vector3, std::less<>> vectors;
  std::map<std::string, std::vector<engine::Vector3>, std::less<>> points;
  std::map<std::string, DialogueList, std::less<>> dialogues;
  std::map<std::string, std::vector<std::string>, std::less<>> clips;  // named lists of clips
  std::vector<ComponentEntry> components;  // designers' components, attached in file order
  std::optional<WidgetEntry> widget;       // an interface element rather than a world object

  float Number(std::string_view key, float fallback) const;
  const std::vector<engine::Vector3>* Points(std::string_view key) const;
};

// Layout and tuning of one scene, objects in file order.
struct SceneLayout {
  std::string name;
  std::vector<SceneObject> objects;

  const SceneObject* Find(std::string_view objectName) const;
};

}  // namespace content

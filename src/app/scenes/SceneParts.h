#pragma once

#include <string>
#include <string_view>

#include "content/Content.h"
#include "platform/Camera.h"
#include "platform/Scene.h"

// Reads one scene's layout file while its builder creates the scene: objects come out placed,
// named and shown as the layout says; names the layout lacks get the builder's defaults.
class SceneParts {
 public:
  SceneParts(engine::Scene& scene, const content::Content& content, std::string_view layout);

  const content::Content& content() const { return content_; }
  engine::Scene& scene() const { return scene_; }
  const content::SceneObject* Find(std::string_view name) const;
  float Number(std::string_view object, std::string_view key, float fallback) const;
  std::string Text(std::string_view object, std::string_view key) const;
  // A colour written as a vector of red, green and blue, each 0 to 1.
  engine::Color Colour(std::string_view object, std::string_view key, engine::Color fallback) const;
  // The interface's texts are kept together in the layout's "labels" object.
  std::string Label(std::string_view widget) const { return Text(kLabels, widget); }
  static constexpr std::string_view kLabels = "labels";

  // An object of the world at its layout's position, rotation, scale and active flag, with
  // its picture, trigger and blocker when the layout gives them; a body makes it a mover
  // (a rigid body with that solid collider) that blockers keep out.
  engine::GameObject& Object(std::string_view name, engine::Transform* parent = nullptr) const;
  // An interface element at the layout's screen point (else `at`), with `size`.
  engine::GameObject& Widget(std::string_view name, engine::Vector2 size,
                             engine::Vector2 at = {960, 540},
                             engine::Transform* parent = nullptr) const;

 private:
  engine::Scene& scene_;
  const content::Content& content_;
  const content::SceneLayout* layout_;
};

// Layout files are named after their scenes in lower case ("Home_Yard" -> home_yard.json).
std::string LayoutName(std::string_view sceneName);

// The scene's camera, looking along +z from the layout's "camera" when there is one.
engine::Camera& AddCamera(engine::Scene& scene, const SceneParts* parts = nullptr);

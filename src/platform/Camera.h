#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/PhysicsShapes.h"

namespace engine {

// A view of the world onto the 1920x1080 reference screen, looking along its object's
// forward (+z) with its object's up. The world's active camera is the one that became active
// last among those still active (World::activeCamera); taps and the front end use it.
class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees (perspective)
  float orthographicSize = 5;  // half the view's height in world units (orthographic)
  Color backgroundColor{150 / 255.f, 196 / 255.f, 230 / 255.f, 1};  // the sky behind the world
  Color ambientLight = Color::White();  // the light the world is seen in: scales its colours

  // The ray from the camera through a reference-screen point (origin bottom left, y up).
  Ray ScreenPointToRay(Vector2 screen) const;
  // Reference-screen x and y of a world point, and in z its depth in front of the camera
  // (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The view as it stands now, read from the transform once: it projects points exactly as
  // WorldToScreenPoint does, for a painter that projects thousands a frame.
  struct Projection {
    Quaternion inverse;
    Vector3 eye;
    bool orthographic;
    float orthographicSize, tanHalfView;
    Vector3 WorldToScreenPoint(Vector3 world) const;
  };
  Projection ProjectionNow() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 HalfView(float depth) const;  // half width and height of the view at a depth
  float TanHalfView() const;
};

}  // namespace engine

#pragma once

#include <algorithm>

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"

namespace engine::sdl {

// The radius of the ring drawn round a place a player walks into: it lies inside the
// footprint of the place's trigger, so that standing anywhere on it is being in.
inline float PlaceRingRadius(const GameObject& place) {
  const auto* box = place.GetComponent<BoxCollider>();
  if (!box) return 1.5f;
  const Vector3 half = box->WorldShape().halfExtents;
  return std::min(half.x, half.z);
}

}  // namespace engine::sdl

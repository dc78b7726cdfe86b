#pragma once

#include <vector>

#include "platform/Math.h"

namespace engine {
class Scene;
}

namespace autoplay {

// The walkable ground of a scene as a grid of square cells: a cell is blocked when a figure
// standing at its centre would touch a solid collider that has no body (a wall, a building,
// a closed gate). Paths are found with A* over the eight neighbours of each cell.
class WalkGrid {
 public:
  static constexpr float kCell = 1.0f;
  static constexpr float kFigureRadius = 0.9f;  // the avatar's body and a little room
  static constexpr float kMargin = 20.0f;       // ground kept around the scene's colliders

  // The grid of the scene's ground as it stands now.
  static WalkGrid Of(const engine::Scene& scene);

  // Points from `from` to `to` (the last is `to` itself), straightened where the way is
  // clear; empty when no path exists. A start or goal in a blocked cell moves to the
  // nearest free cell.
  std::vector<engine::Vector3> Path(engine::Vector3 from, engine::Vector3 to) const;
  bool Blocked(engine::Vector3 at) const;

 private:
  int Index(int x, int z) const { return z * width_ + x; }
  int CellOf(engine::Vector3 at) const;
  engine::Vector3 CentreOf(int cell) const;
  int NearestFree(int cell) const;
  bool ClearLine(engine::Vector3 a, engine::Vector3 b) const;

  float minX_ = 0, minZ_ = 0;
  int width_ = 0, depth_ = 0;
  std::vector<bool> blocked_;
};

}  // namespace autoplay

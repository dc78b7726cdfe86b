/*
 * Turns a scene's colliders into a flat grid of free and blocked cells, then searches it for
 * walking paths. Of gathers the shapes, sizes the grid from their common bounds and marks the
 * cells. Path moves both ends to free cells, runs the search over cell indices, and turns the
 * result back into a few world points. The grid is a snapshot: a collider that moves or is
 * switched off later changes nothing until Of is called again.
 */
#include "autoplay/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace autoplay {
namespace {

// The scene's colliders: the solid, bodiless ones block; every one (triggers and bodies too)
// marks ground that matters, so the grid spans them all and no scenery far away.
struct Colliders {
  std::vector<engine::Shape> blockers;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  // False until the first Span, which then sets the bounds outright; otherwise the initial zeros
  // would pull the world's origin into every grid.
  bool any = false;

  void Span(engine::Vector3 p, float reach) {
    minX = any ? std::min(minX, p.x - reach) : p.x - reach;
    maxX = any ? std::max(maxX, p.x + reach) : p.x + reach;
    minZ = any ? std::min(minZ, p.z - reach) : p.z - reach;
    maxZ = any ? std::max(maxZ, p.z + reach) : p.z + reach;
    any = true;
  }
};

// A sphere round the shape: a box's corners or a sphere's surface.
float Reach(const engine::Shape& s) {
  return s.kind == engine::Shape::Kind::Sphere ? s.radius : s.halfExtents.Magnitude();
}

Colliders Gather(const engine::Scene& scene) {
  Colliders found;
  for (const auto& go : scene.objects()) {
    for (const engine::Collider* c : go->GetComponents<engine::Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      const engine::Shape shape = c->WorldShape();
      found.Span(shape.center, Reach(shape));
      if (!c->isTrigger && !c->attachedRigidbody()) found.blockers.push_back(shape);
    }
  }
  return found;
}

}  // namespace

WalkGrid WalkGrid::Of(const engine::Scene& scene) {
  const Colliders colliders = Gather(scene);
  WalkGrid grid;
  // The empty grid has zero width, so CellOf must not be used on it; Blocked and Path test for it
  // first, reporting blocked ground and no path.
  if (!colliders.any) return grid;
  grid.minX_ = std::floor(colliders.minX - kMargin);
  grid.minZ_ = std::floor(colliders.minZ - kMargin);
  // With colliders from x = -3.5 to 10.2, minX_ is floor(-23.5) = -24 and the width is ceil(54.2)
  // + 1 = 56 cells.
  grid.width_ = static_cast<int>(std::ceil((colliders.maxX + kMargin - grid.minX_) / kCell)) + 1;
  grid.depth_ = static_cast<int>(std::ceil((colliders.maxZ + kMargin - grid.minZ_) / kCell)) + 1;
  grid.blocked_.assign(static_cast<size_t>(grid.width_ * grid.depth_), false);
  // Each blocker marks the cells within its reach that a figure there would touch.
  for (const engine::Shape& blocker : colliders.blockers) {
    const float reach = Reach(blocker) + kFigureRadius;
    // CellOf clamps both corners into the grid, so the loops below stay within the cells. The box
    // is only a first sieve; the overlap test decides.
    const int first = grid.CellOf(blocker.center - engine::Vector3{reach, 0, reach});
    const int last = grid.CellOf(blocker.center + engine::Vector3{reach, 0, reach});
    for (int z = first / grid.width_; z <= last / grid.width_; ++z) {
      for (int x = first % grid.width_; x <= last % grid.width_; ++x) {
        const int cell = grid.Index(x, z);
        // The figure's centre lies at height 0, so a shape wholly higher than kFigureRadius above
        // that level blocks nothing.
        const engine::Shape figure = engine::Shape::Sphere(grid.CentreOf(cell), kFigureRadius);
        if (engine::Overlaps(figure, blocker)) grid.blocked_[static_cast<size_t>(cell)] = true;
      }
    }
  }
  return grid;
}

int WalkGrid::CellOf(engine::Vector3 at) const {
  // Points outside the grid fall into the nearest edge cell. With minX_ = -24, x = -20.3 gives
  // column 3, whose centre is -20.5.
  const int x = std::clamp(static_cast<int>(std::floor((at.x - minX_) / kCell)), 0, width_ - 1);
  const int z = std::clamp(static_cast<int>(std::floor((at.z - minZ_) / kCell)), 0, depth_ - 1);
  return Index(x, z);
}

engine::Vector3 WalkGrid::CentreOf(int cell) const {
  return {minX_ + (static_cast<float>(cell % width_) + 0.5f) * kCell, 0,
          minZ_ + (static_cast<float>(cell / width_) + 0.5f) * kCell};
}

bool WalkGrid::Blocked(engine::Vector3 at) const {
  return blocked_.empty() || blocked_[static_cast<size_t>(CellOf(at))];
}

// Breadth first over the grid: the closest free cell by steps.
int WalkGrid::NearestFree(int start) const {
  // The search passes through blocked cells, so it can leave the inside of a building. Cells are
  // marked when queued, so none is queued twice; a free start returns itself, and -1 means that
  // the whole grid is blocked.
  std::vector<bool> seen(blocked_.size(), false);
  std::queue<int> open;
  open.push(start);
  seen[static_cast<size_t>(start)] = true;
  while (!open.empty()) {
    const int cell = open.front();
    open.pop();
    if (!blocked_[static_cast<size_t>(cell)]) return cell;
    const int x = cell % width_, z = cell / width_;
    for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, nz = z + dz;
      if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_ || seen[size_t(Index(nx, nz))]) continue;
      seen[static_cast<size_t>(Index(nx, nz))] = true;
      open.push(Index(nx, nz));
    }
  }
  return -1;
}

bool WalkGrid::ClearLine(engine::Vector3 a, engine::Vector3 b) const {
  const float length = engine::Vector3::Distance(a, b);
  // Samples lie at most a quarter of a cell apart: a length of 3.1 gives 13 steps and 14 samples.
  // Equal ends give 0 steps, and the one point is still tested.
  const int steps = static_cast<int>(std::ceil(length / (kCell * 0.25f)));
  for (int i = 0; i <= steps; ++i) {
    const float t = steps ? static_cast<float>(i) / static_cast<float>(steps) : 0;
    if (Blocked(a + (b - a) * t)) return false;
  }
  return true;
}

std::vector<engine::Vector3> WalkGrid::Path(engine::Vector3 from, engine::Vector3 to) const {
  if (blocked_.empty()) return {};
  const int start = NearestFree(CellOf(from)), goal = NearestFree(CellOf(to));
  if (start < 0 || goal < 0) return {};
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> cost(blocked_.size(), inf);
  std::vector<int> came(blocked_.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // Cost of the way if nothing stood in between: 5 columns and 2 rows give 5 + 0.83. It must not
  // exceed the real cost, or stopping when the goal is first taken out could miss a shorter path.
  // Change it together with the step costs below.
  const auto estimate = [&](int cell) {
    const int dx = std::abs(cell % width_ - goal % width_),
              dz = std::abs(cell / width_ - goal / width_);
    return static_cast<float>(std::max(dx, dz)) +
           0.41421356f * static_cast<float>(std::min(dx, dz));
  };
  cost[static_cast<size_t>(start)] = 0;
  open.push({estimate(start), start});
  while (!open.empty()) {
    const auto [_, cell] = open.top();
    open.pop();
    if (cell == goal) break;
    const int x = cell % width_, z = cell / width_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, nz = z + dz;
        if ((!dx && !dz) || nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
        // For a straight step the two side cells are the current cell and the next one, so a
        // single test serves both kinds of step.
        const int next = Index(nx, nz);
        // No cutting corners: a diagonal step needs both sides free.
        if (blocked_[size_t(next)] || blocked_[size_t(Index(x, nz))] ||
            blocked_[size_t(Index(nx, z))])
          continue;
        const float step = dx && dz ? 1.41421356f : 1.0f;
        // A cell may sit in the queue several times with older costs. Taking out such an entry
        // does no harm, since its neighbours then show no gain here.
        if (cost[size_t(cell)] + step >= cost[size_t(next)]) continue;
        cost[size_t(next)] = cost[size_t(cell)] + step;
        came[size_t(next)] = cell;
        open.push({cost[size_t(next)] + estimate(next), next});
      }
    }
  }
  if (cost[size_t(goal)] == inf) return {};
  std::vector<engine::Vector3> cells;
  // Walks back from the goal and leaves out the start cell, so a path within one cell begins with
  // no cells at all.
  for (int cell = goal; cell != start; cell = came[size_t(cell)]) cells.push_back(CentreOf(cell));
  std::reverse(cells.begin(), cells.end());
  // A blocked `to` is left out, and the path then ends at the centre of the goal cell.
  if (!Blocked(to)) cells.push_back(to);
  // Keep only the corners: skip every point the previous kept one can see past.
  std::vector<engine::Vector3> path;
  engine::Vector3 at = from;
  // Point i is dropped when point i + 1 is in clear view of the last kept one. The final point has
  // no successor, so it always stays.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i + 1 < cells.size() && ClearLine(at, cells[i + 1])) continue;
    path.push_back(cells[i]);
    at = cells[i];
  }
  return path;
}

}  // namespace autoplay

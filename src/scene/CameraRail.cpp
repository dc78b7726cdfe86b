#include "scene/CameraRail.h"

#include "platform/World.h"

// Reaching a waypoint costs the frame: the camera does not move in it.
void CameraRail::Update() {
  if (currentWaypointIndex < 0 || static_cast<size_t>(currentWaypointIndex) >= waypoints.size())
    return;
  const float step = speed * world().deltaTime();
  const engine::Vector3 waypoint = waypoints[currentWaypointIndex];
  const engine::Vector3 toWaypoint = waypoint - transform().position();
  if (toWaypoint.Magnitude() <= step)
    ++currentWaypointIndex;
  else
    transform().Translate(toWaypoint.Normalized() * step);
}

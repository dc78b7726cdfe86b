#pragma once

namespace engine {
class Transform;
}

// Turns an arrow in the ground plane toward `target` as seen from `player`, twice per call
// at `rate` × `dt`, its pitch pinned at `fixedX` degrees. Closer than 0.01 units it keeps
// its direction.
void TurnArrowToward(engine::Transform& arrow, const engine::Transform& player,
                     const engine::Transform& target, float rate, float dt, float fixedX);

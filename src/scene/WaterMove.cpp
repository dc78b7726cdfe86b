/*
 * Adds up speed times frame time, so the texture offset does not depend on the frame rate.
 */
#include "scene/WaterMove.h"

#include "platform/Renderer.h"
#include "platform/World.h"

void WaterMove::Update() {
  moveDirection_x += move_x * world().deltaTime();
  moveDirection_y += move_y * world().deltaTime();
  if (mesh) mesh->textureOffset = {moveDirection_x, moveDirection_y};
}

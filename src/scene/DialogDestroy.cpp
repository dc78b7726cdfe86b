/*
 * OnTapped passes the component's own object to the world for destruction.
 */
#include "scene/DialogDestroy.h"

#include "platform/World.h"

void DialogDestroy::OnTapped() {
  world().Destroy(gameObject());
}

/*
 * Activates a list of objects on a tap; an unset entry logs a warning and the rest still show.
 */
#include "scene/ShowObject.h"

#include "platform/World.h"

void ShowObject::OnTapped() {
  for (const auto& target : targetObjects) {
    if (target)
      target->SetActive(true);
    else
      world().log().Warning("One of the target objects is not assigned in the inspector!");
  }
}

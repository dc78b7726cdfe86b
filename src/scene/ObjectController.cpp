/*
 * An entering collider, whatever its tag, runs the whole list in order. Order matters when a
 * target is listed twice: Hide then Show leaves it shown.
 */
#include "scene/ObjectController.h"

#include "platform/World.h"

void ObjectController::OnTriggerEnter(engine::Collider&) {
  for (const ObjectAction& action : objectActions) {
    if (!action.targetObject) continue;
    engine::GameObject& target = *action.targetObject;
    switch (action.actionType) {
      case ActionType::Destroy:
        world().Destroy(target);
        break;
      case ActionType::Show:
        target.SetActive(true);
        break;
      case ActionType::Hide:
        target.SetActive(false);
        break;
    }
  }
}

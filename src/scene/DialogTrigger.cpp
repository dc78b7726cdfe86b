/*
 * TriggerDialog gives the manager a copy of its messages, so the same trigger can start them
 * again.
 */
#include "scene/DialogTrigger.h"

#include "scene/DialogManager.h"

void DialogTrigger::TriggerDialog() {
  if (dialogManager) dialogManager->ShowMessage(dialogDataArray);
}

/*
 * Passes a tap to the yard's manager, which runs the walk itself, so hiding this point does not
 * stop it.
 */
#include "sidestory/YardAal_ClickablePoint.h"

#include "platform/GameObject.h"
#include "sidestory/Aal_YardManager.h"

void YardAal_ClickablePoint::OnTapped() {
  if (Aal_YardManager::Instance) Aal_YardManager::Instance->Yard_OnNextButtonClicked();
  gameObject().SetActive(false);
}

/*
 * Shows and hides the shop's pages and keeps the two tabs in step with them. The ways of opening
 * the shop end in `MarkOpenTab`, which takes its answer from the apprentice page's own active flag
 * and not from a stored selection. Pages therefore have to be switched before the tabs are marked.
 */
#include "economy/ShopPart.h"

#include <string>

#include "economy/Shagerd_M.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"

ShopPart* ShopPart::Instance = nullptr;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ShopPart::Awake() {
  Instance = this;
}

// Showing the object directly runs none of the open methods, so the tabs are matched to the page
// here.
void ShopPart::OnEnable() {
  MarkOpenTab();
}

void ShopPart::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ShopPart::OpenShopPanel() {
  SetShown(shopPanel, true);
  SetShown(gameObj_Parent, true);
  isShopActive = true;
  MarkOpenTab();
}

void ShopPart::OpenShagerdPanel() {
  SetShown(shopPanel, true);
  SetShown(gameObj_Parent, true);
  SetShown(shagerdPanel, true);
  MarkOpenTab();
}

void ShopPart::MarkOpenTab() {
  const bool apprentice = shagerdPanel && shagerdPanel->activeSelf();
  if (coinsTab) coinsTab->sprite = apprentice ? tabArt : chosenTabArt;
  if (shagerdTab) shagerdTab->sprite = apprentice ? chosenTabArt : tabArt;
}

void ShopPart::UpdateShopUI() {
  OpenShagerdPanel();
  // Without a live `Shagerd_M` the type counts as `None`, which hides both ticks.
  const ShagerdType type =
      Shagerd_M::Instance ? Shagerd_M::Instance->CurrentShagerd.Type : ShagerdType::None;
  world().log().Info(std::string("shagerdType = ") + ShagerdTypeName(type));
  const bool active = type != ShagerdType::None;
  SetShown(shagerd_1_Tick, active);
  SetShown(shagerd_2_Tick, active);
}

// The panel object itself stays shown; only its content goes.
void ShopPart::CloseShopPanel() {
  isShopActive = false;
  SetShown(shopPanel, true);
  SetShown(gameObj_Parent, false);
}

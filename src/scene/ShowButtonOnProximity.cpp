/*
 * Compares the player's distance with a limit on each update and switches the purchase objects to
 * match. The two labels are filled once, at start.
 */
#include "scene/ShowButtonOnProximity.h"

#include "platform/World.h"
#include "scene/SceneText.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ShowButtonOnProximity::Start() {
  ShowText(textItem, itemText);
  ShowText(textCoin, coinText);
}

void ShowButtonOnProximity::Update() {
  // Exactly at the limit counts as near; with no player set, everything stays hidden.
  const bool near = player && engine::Vector3::Distance(
                                  player->position(), transform().position()) <= proximityDistance;
  SetShown(buttonBuy, near);
  SetShown(buys, near);
  if (!near) return;
  world().log().Info(gameObject().name + " is within proximity.");
  // Unlike the button and panel, this picture is not hidden again when the player leaves.
  SetShown(imageToShow, true);
  if (imageToDestroy) world().Destroy(*imageToDestroy);
}

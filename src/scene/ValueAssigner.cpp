/*
 * Sells one object against the shared score. A press looks up the ScoreManager, compares its score
 * with the price, and either opens the store scene or takes the payment, removes this object and
 * acts on the target.
 */
#include "scene/ValueAssigner.h"

#include <string>

#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/World.h"
#include "scene/ScoreManager.h"

void ValueAssigner::Start() {
  world().log().Info(gameObject().name + " has a value of: " + std::to_string(value));
  if (!buyButton) {
    world().log().Warning("Buy Button is not assigned!");
    return;
  }
  buyButton->onClick.Subscribe([self = engine::Ref<ValueAssigner>(this)] {
    if (self) self->OnBuyButtonClicked();
  });
}

void ValueAssigner::OnBuyButtonClicked() {
  ScoreManager* scores = world().FindObjectOfType<ScoreManager>();
  if (!scores) {
    world().log().Error("ScoreManager not found!");
    return;
  }
  // A score equal to the price is enough: 50 against 50 buys and leaves 0. A refused purchase
  // changes neither score nor target.
  if (scores->GetScore() < value) {
    world().LoadSceneAdditive(scenes::kStore);
    return;
  }
  scores->DecreaseScore(value);
  world().Destroy(gameObject());
  PerformAction();
}

void ValueAssigner::PerformAction() {
  if (!targetObject) return;
  switch (action) {
    case ActionType::Show:
      targetObject->SetActive(true);
      return;
    case ActionType::Hide:
      targetObject->SetActive(false);
      return;
    case ActionType::Destroy:
      world().Destroy(*targetObject);
      return;
  }
  // Reached only by a number outside the enum, as each case returns.
  world().log().Warning("Action not recognized. Use 'show', 'hide', or 'destroy'.");
}

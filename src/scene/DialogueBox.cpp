/*
 * Start finds the renderer and hides it; each update then sets its visibility from the distance to
 * Click, hidden without one.
 */
#include "scene/DialogueBox.h"

void DialogueBox::Start() {
  renderer_ = GetComponent<engine::Renderer>();
  if (renderer_) renderer_->SetEnabled(false);
}

void DialogueBox::Update() {
  if (!renderer_) return;
  renderer_->SetEnabled(Click && engine::Vector3::Distance(
                                     Click->position(), transform().position()) < detectionRadius);
}

/*
 * Writes a string to whichever text component an object carries.
 */
#include "scene/SceneText.h"

#include "platform/GameObject.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

void ShowText(const engine::Ref<engine::GameObject>& target, std::string text) {
  if (!target) return;
  // With both components present only the right-to-left one is written, so the string is moved
  // once.
  if (auto* rtl = target->GetComponent<engine::RtlText>())
    rtl->SetText(std::move(text));
  else if (auto* plain = target->GetComponent<engine::Text>())
    plain->SetText(std::move(text));
}

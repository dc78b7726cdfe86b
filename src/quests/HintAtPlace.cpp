/*
 * Keeps a label's text in step with whether there is a button to press, and sets it only when the
 * text differs.
 */
#include "quests/HintAtPlace.h"

#include "platform/GameObject.h"
#include "platform/RtlText.h"

namespace {

std::string WithButton(std::string text, const engine::GameObject& button) {
  const engine::RtlText* name = button.GetComponent<engine::RtlText>();
  // Just the first "{}" is replaced; a button without an RtlText leaves the text as written.
  if (const size_t at = text.find("{}"); name && at != std::string::npos)
    text.replace(at, 2, name->text);
  return text;
}

}  // namespace

void HintAtPlace::Update() {
  if (!label) return;
  const engine::GameObject* button = pressNow ? pressNow() : nullptr;
  std::string text = button && !here.empty() ? WithButton(here, *button) : away;
  if (text != label->text) label->SetText(std::move(text));
}

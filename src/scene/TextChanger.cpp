/*
 * Picks a string from a list and passes it to ShowText, at random or in turn. Start and the
 * trigger handler both read `useCollision`, so only one of them leads to a random change.
 */
#include "scene/TextChanger.h"

#include "platform/Button.h"
#include "platform/World.h"
#include "scene/SceneText.h"

void TextChanger::Start() {
  if (useCollision) return;
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe([self = engine::Ref<TextChanger>(this)] {
      if (self) self->ChangeTextRandom();
    });
}

void TextChanger::OnTriggerEnter(engine::Collider&) {
  if (useCollision) ChangeTextRandom();
}

void TextChanger::ChangeTextRandom() {
  if (texts.empty()) return;
  ShowText(textQuest, texts[world().random().Range(0, static_cast<int>(texts.size()))]);
}

// With no texts there is nothing to show and no turn to take.
void TextChanger::ChangeTextSequential() {
  if (texts.empty()) return;
  const auto count = static_cast<int32_t>(texts.size());
  // Brings any index into range, even a negative one: with 3 texts, -1 becomes 2, so the last text
  // shows and the next turn is 0.
  currentIndex = ((currentIndex % count) + count) % count;
  ShowText(textQuest, texts[currentIndex]);
  currentIndex = (currentIndex + 1) % count;
}

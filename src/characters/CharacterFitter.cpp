/*
 * Fits the picture once at start, taking the frame from the RectTransform on this component's own
 * object.
 */
#include "characters/CharacterFitter.h"

#include <algorithm>

#include "platform/RectTransform.h"
#include "platform/Transform.h"

void CharacterFitter::Awake() {
  containerRect = GetComponent<engine::RectTransform>();
}

void CharacterFitter::Start() {
  FitCharacterInContainer();
}

// A picture with no area is left as it is.
void CharacterFitter::FitCharacterInContainer() {
  if (!characterRect || !containerRect) return;
  const engine::Vector2 picture = characterRect->sizeDelta;
  const engine::Vector2 frame = containerRect->sizeDelta;
  if (picture.x <= 0 || picture.y <= 0) return;
  // The tighter axis wins: a 200 by 400 picture in a 100 by 100 frame gets min(0.5, 0.25) = 0.25.
  const float scale = std::min(frame.x / picture.x, frame.y / picture.y);
  characterRect->transform().SetLocalScale({scale, scale, 1});
  characterRect->anchoredPosition = {0, 0};
}

/*
 * Fades the renderers gathered in Awake to alpha 0 on a ray hit and back to 1 on ray exit, one
 * step per frame.
 */
#include "characters/FadableObstacle.h"

#include "platform/Renderer.h"
#include "platform/World.h"

void FadableObstacle::Awake() {
  if (applyToChildren) {
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true))
      materials.emplace_back(r);
  } else if (auto* own = GetComponent<engine::Renderer>()) {
    materials.emplace_back(own);
  }
}

void FadableObstacle::OnRayHit() {
  // Repeated hits while already faded must not restart the fade.
  if (isFaded) return;
  StartFade(0);
  isFaded = true;
}

void FadableObstacle::OnRayExit() {
  if (!isFaded) return;
  StartFade(1);
  isFaded = false;
}

void FadableObstacle::StartFade(float targetAlpha) {
  // Two running fades would write the same alphas, so the old one ends first.
  fade.Stop();
  fade = StartSequence(FadeTo(targetAlpha));
}

// Starts from whatever alpha each material has, so an interrupted fade never jumps.
engine::Sequence FadableObstacle::FadeTo(float targetAlpha) {
  std::vector<float> start;
  // An empty entry still takes a slot, which keeps start and materials aligned by index.
  for (const auto& m : materials) start.push_back(m ? m->color.a : 0);
  double elapsed = 0;
  while (elapsed < kFadeSeconds) {
    elapsed += world().deltaTime();
    const float t = engine::Clamp01(static_cast<float>(elapsed / kFadeSeconds));
    for (size_t i = 0; i < materials.size(); ++i)
      if (materials[i]) materials[i]->color.a = start[i] + (targetAlpha - start[i]) * t;
    co_await engine::NextFrame();
  }
  for (const auto& m : materials)
    if (m) m->color.a = targetAlpha;
}

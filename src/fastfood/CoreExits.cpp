#include "fastfood/Core.h"

#include <algorithm>

#include "flow/SceneNames.h"
#include "platform/Image.h"
#include "platform/World.h"

// The pause and tutorial controls, and the ways out of the day.
namespace FastFood {

void Core::OnPauseClick() {
  world().SetTimeScale(0);
  SetShown(m_pausePage, true);
}

// The tutorial and the pause page already hold the day still.
void Core::PauseForBackground() {
  if (!isOver && world().timeScale() > 0) OnPauseClick();
}

void Core::OnResome() {
  world().SetTimeScale(1);
  SetShown(m_pausePage, false);
}

void Core::MakeTimeSceleOne() {
  world().SetTimeScale(1);
}

// Ending early closes the day as the clock would: the takings so far are paid, once, and the
// day's summary waits for its own way back to town.
void Core::OnExitClick() {
  world().SetTimeScale(1);
  SetShown(m_pausePage, false);
  if (!isOver) {
    isOver = true;
    ShowGameOver();
    return;
  }
  FadeAndReloadGameplayScene();
}

void Core::GoCity() {
  world().SetTimeScale(1);
  FadeAndReloadGameplayScene();
}

void Core::OnRestart() {
  world().SetTimeScale(1);
  FadeAndReloadMarketScene();
}

void Core::FadeAndReloadMarketScene() {
  StartSequence(FadeTo(scenes::kMarket));
}

void Core::FadeAndReloadGameplayScene() {
  StartSequence(FadeTo(scenes::kGameplay));
}

void Core::EndOFDayForceClick() {}

void Core::EndGame() {}

// The fade runs on scaled time while the day goes on under it.
engine::Sequence Core::FadeTo(std::string_view scene) {
  if (fadeImage) {
    fadeImage->gameObject().SetActive(true);
    fadeImage->color.a = 0;
  }
  for (float t = 0; t < fadeDuration;) {
    t += world().deltaTime();
    if (fadeImage) fadeImage->color.a = std::min(1.f, t / fadeDuration);
    co_await engine::NextFrame();
  }
  world().LoadScene(scene);
}

}  // namespace FastFood

/*
 * Shows the logo for kLogoSeconds and then loads the menu, in a sequence that StartMenu sets
 * going.
 */
#include "flow/Core.h"

#include "flow/SceneNames.h"
#include "platform/World.h"

void Core::Start() {
  if (logo) logo->SetActive(false);
  StartMenu();
}

void Core::StartMenu() {
  StartSequence(ShowLogoThenMenu());
}

engine::Sequence Core::ShowLogoThenMenu() {
  if (logo) logo->SetActive(true);
  co_await engine::Wait(kLogoSeconds);
  world().LoadScene(scenes::kMenu);
}

/*
 * Chooses between the saved story and a new one, and wipes the story's progress once a new one is
 * confirmed. Awake sets up the buttons from the saved quest index, and Ask opens the confirmation
 * that Cancel or Confirm answers. Confirm copies, wipes and starts in that order, so a failed copy
 * ends it before any key is deleted.
 */
#include "flow/NewGame.h"

#include <algorithm>

#include "dialogue/DialogueHistory.h"
#include "flow/GameSettings.h"
#include "flow/Menu.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"

bool NewGame::HasSavedStory(const engine::Store& store) {
  // A stored index of 0 counts as no story, just like a missing key.
  return store.GetInt("currentQuestIndex", 0) > 0;
}

void NewGame::Awake() {
  const bool saved = HasSavedStory(world().store());
  if (startLabel) startLabel->SetText(saved ? continueText : firstStartText);
  if (newGameButton) newGameButton->SetActive(saved);
  // Alone, the start takes the new game's place, next to the buttons below it.
  if (!saved && newGameButton && startLabel) {
    auto* from = newGameButton->GetComponent<engine::RectTransform>();
    auto* to = startLabel->gameObject().GetComponent<engine::RectTransform>();
    if (from && to) to->anchoredPosition = from->anchoredPosition;
  }
  if (confirmPanel) confirmPanel->SetActive(false);
}

void NewGame::Ask() {
  if (problem) problem->SetText("");
  if (confirmPanel) confirmPanel->SetActive(true);
}

void NewGame::Cancel() {
  if (confirmPanel) confirmPanel->SetActive(false);
}

void NewGame::Confirm() {
  if (keepSavedGameAside) {
    std::string error;
    const std::string kept = keepSavedGameAside(error);
    // The panel stays open with the message, so Confirm can be pressed again.
    if (kept.empty()) {
      world().log().Error("The saved game could not be kept aside (" + error +
                          "); no new game was started");
      if (problem) problem->SetText(notKeptText);
      return;
    }
    world().log().Info("The saved game was kept aside as " + kept + "; a new game begins");
  }
  ForgetTheStory();
  if (confirmPanel) confirmPanel->SetActive(false);
  if (menu) menu->StartGame();
}

void NewGame::ForgetTheStory() {
  engine::Store& store = world().store();
  // Every key outside this list is deleted, so a new setting must be in GameSettings::Keys() to
  // survive a new game.
  const std::vector<std::string_view> kept = GameSettings::Keys();
  for (const std::string& key : store.Keys())
    if (std::find(kept.begin(), kept.end(), key) == kept.end()) store.DeleteKey(key);
  store.Flush();
  if (DialogueHistory::Instance) DialogueHistory::Instance->Forget();
}

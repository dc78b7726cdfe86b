#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {
class RtlText;
class Store;
}  // namespace engine
class Menu;

// Copies the saved game to a file of its own and returns that file's name; or returns empty,
// with the reason in `error`, when no copy could be made.
using KeepSavedGame = std::function<std::string(std::string& error)>;

// The menu's choice between the saved story («ادامه») and a new one. A new game first keeps
// the saved one aside as a file of its own and starts only once that copy is made; the
// player's settings carry over, the story's progress starts again.
class NewGame : public engine::Component {
 public:
  engine::Ref<Menu> menu;
  engine::Ref<engine::GameObject> newGameButton;
  engine::Ref<engine::GameObject> confirmPanel;
  engine::Ref<engine::RtlText> startLabel;  // on the start button
  engine::Ref<engine::RtlText> problem;  // on the confirmation, when the copy failed
  std::string continueText, firstStartText, notKeptText;
  // Unset when the store has no file behind it (tests): nothing to keep.
  KeepSavedGame keepSavedGameAside;

  static bool HasSavedStory(const engine::Store& store);

  void Ask();
  void Confirm();
  void Cancel();

 protected:
  void Awake() override;

 private:
  void ForgetTheStory();
};

/*
 * Plays the story one move at a time. PlayUntilMenu calls Act until the menu scene is active or
 * the time is up, and Act either taps a running dialogue, presses one button or walks toward the
 * quest place. A scene must already be open, since the active scene is used unchecked.
 */
#include "flow/StoryPlayer.h"

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "flow/TownInput.h"
#include "platform/Button.h"
#include "platform/FloatingJoystick.h"
#include "quests/New_QuestManager.h"

namespace {

constexpr double kTapEvery = 0.25;

bool InTown(const Town& town) {
  return town.world.activeScene() && town.world.activeScene()->name() == scenes::kGameplay &&
         GameManager::Instance && New_QuestManager::Instance;
}

}  // namespace

StoryPlayer::StoryPlayer(Town& town) : town_(town) {
  loads_ =
      town.world.sceneLoaded.Subscribe([this](const std::string& name) { Note("opened " + name); });
}

StoryPlayer::~StoryPlayer() {
  // The handler holds a pointer to this player, so it must go before the player does; the town has
  // to outlive both.
  town_.world.sceneLoaded.Unsubscribe(loads_);
}

void StoryPlayer::Note(std::string what) {
  // A line reads like "t=12.500000 q=5: pressed BuyBtn".
  transcript_.push_back("t=" + std::to_string(town_.world.time()) +
                        " q=" + std::to_string(town_.questIndex()) + ": " + std::move(what));
}

std::string StoryPlayer::Transcript() const {
  std::string all;
  for (const std::string& line : transcript_) all += line + "\n";
  return all;
}

bool StoryPlayer::PressFirstShown(std::initializer_list<const char*> buttons) {
  for (const char* name : buttons)
    if (PressButton(town_, name)) {
      Note(std::string("pressed ") + name);
      return true;
    }
  return false;
}

void StoryPlayer::Act() {
  if (town_.questIndex() != lastIndex_) {
    lastIndex_ = town_.questIndex();
    Note("quest " + std::to_string(lastIndex_) + " in " + town_.world.activeScene()->name());
  }
  const Vorra_DialogueManager* dialogue = Vorra_DialogueManager::Instance;
  if (dialogue && dialogue->isDialogueActive) {
    if (town_.world.time() >= nextTap_) {
      town_.Tap();
      nextTap_ = town_.world.time() + kTapEvery;
      return;
    }
  } else if (InTown(town_) && !PressFirstShown({"EnterBtn", "BuyBtn", "Investigate_Btn",
                                                "Speak_Btn", "acceptButton", "endGamePanel"})) {
    // Reached only when none of the buttons could be pressed, so a press and a walk never share
    // one call.
    const GameManager& gm = *GameManager::Instance;
    const PlayerMovement* avatar =
        gm.player && gm.player->isActiveAndEnabled() ? gm.player.get() : gm.player_Fanoos.get();
    const New_QuestData* quest = New_QuestManager::Instance->currentQuest;
    const bool away =
        quest && avatar &&
        engine::Vector3::Distance(avatar->transform().position(), quest->questPos) > 1;
    // The walk aims for 0.5, well inside the distance of 1 that counts as away, so an avatar that
    // arrived is not sent again. It gets 5 seconds, and a later call can carry on.
    if (away && avatar->canMove && avatar->joystick && avatar->joystick->isActiveAndEnabled() &&
        WalkTo(town_, *avatar, quest->questPos, 0.5f, 5))
      Note("walked to the quest place");
  }
  town_.Step();
}

void StoryPlayer::PlayUntilMenu(double seconds) {
  // The limit is tested between moves, so a walk begun just before it can run past it.
  const double end = town_.world.time() + seconds;
  while (town_.world.time() < end) {
    Act();
    if (town_.world.activeScene()->name() == scenes::kMenu) {
      Note("menu");
      return;
    }
  }
  Note("out of time");
}

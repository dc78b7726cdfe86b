#pragma once

#include <functional>
#include <optional>

#include "dialogue/Vorra_DialogueData.h"

namespace engine {
class AudioSource;
template <class T>
class Ref;
}  // namespace engine

// The small moves the quest code makes on the town's shared pieces; each does nothing when the
// piece is missing from the scene.

// Steering off: joystick hidden, no movement. On: the reverse, with the joystick's input reset
// so a push held meanwhile does not carry over.
void SetPlayerSteering(bool enabled);
// Lock: the town controller's DisablePlayerControl (steering off, avatar stopped). Unlock:
// steering on.
void LockPlayer();
void UnlockPlayer();
// The HUD is everything on screen but the dialogue box.
void SetHudShown(bool shown);
// Plays `dialogues` (an absent list as an empty one) through the dialogue manager.
void PlayDialogues(const std::optional<DialogueList>& dialogues, std::function<void()> onComplete);
void PlayDialogues(const DialogueList& dialogues, std::function<void()> onComplete);
// Plays the source and returns its clip's length in seconds (0 without a clip).
double PlayAndGetLength(const engine::Ref<engine::AudioSource>& source);
void ShowShopPanel();
void ShowRewardedAdvert();

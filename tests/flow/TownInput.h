#pragma once

#include "platform/Math.h"
#include "support/Town.h"

class PlayerMovement;

// Plays the town with the player's own means: the joystick, taps and buttons.
// Walks the avatar toward `target` on the ground under the joystick until it is within
// `near` or `seconds` have passed; returns whether it arrived.
bool WalkTo(Town& town, const PlayerMovement& avatar, engine::Vector3 target, float near = 0.5f,
            double seconds = 20);
// Presses the named button as a player would; false when it is hidden or not interactable.
bool PressButton(Town& town, std::string_view name);
// Taps until `done` holds, at most `taps` times; returns whether it came to hold.
bool TapUntil(Town& town, const std::function<bool()>& done, int taps = 40);

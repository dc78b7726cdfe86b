#pragma once

#include "platform/Component.h"

// A work trigger placed by GameplayManager; entering it has no effect.
class Gameplay_TriggerPlace : public engine::Component {};

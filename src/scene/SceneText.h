#pragma once

#include <string>

#include "platform/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

// The designers' components write to a text element whichever kind it is: Persian through the
// right-to-left text, anything else through the plain one. Nothing without either.
void ShowText(const engine::Ref<engine::GameObject>& target, std::string text);

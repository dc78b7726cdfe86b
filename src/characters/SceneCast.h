#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/GameObject.h"

// Hides the background characters at the given positions of a home scene's cast; positions
// outside the cast are ignored.
void HideCastMembers(const std::vector<engine::Ref<engine::GameObject>>& cast,
                     const std::optional<std::vector<int32_t>>& positions);

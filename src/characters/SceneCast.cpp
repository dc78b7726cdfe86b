/*
 * Switches off chosen cast members; an absent position list hides nobody, and an empty slot is
 * passed over.
 */
#include "characters/SceneCast.h"

void HideCastMembers(const std::vector<engine::Ref<engine::GameObject>>& cast,
                     const std::optional<std::vector<int32_t>>& positions) {
  if (!positions) return;
  for (int32_t i : *positions) {
    if (i < 0 || static_cast<size_t>(i) >= cast.size()) continue;
    if (engine::GameObject* member = cast[i].get()) member->SetActive(false);
  }
}

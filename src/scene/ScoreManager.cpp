/*
 * Keeps a score that Start reads from the store when one is saved; each later change is shown,
 * written and flushed at once.
 */
#include "scene/ScoreManager.h"

#include <cmath>
#include <string>

#include "platform/Math.h"
#include "platform/World.h"
#include "scene/SceneText.h"

int32_t ScoreManager::RoundedReward(int32_t draw) {
  return 5 * static_cast<int32_t>(std::lround(draw / 5.0));
}

void ScoreManager::Start() {
  const engine::Store& store = world().store();
  if (store.HasKey(kScoreKey)) score = store.GetInt(kScoreKey, 0);
  Show();
}

// A saved score may sit at any value: it stops at the 32-bit edges, as coins do.
void ScoreManager::AddScore() {
  score = engine::AddSaturated(score, RoundedReward(world().random().Range(50, 101)));
  ShowAndSave();
}

void ScoreManager::DecreaseScore(int32_t amount) {
  // Widened before negating, as the negative of the lowest int32_t does not fit in 32 bits.
  score = engine::AddSaturated(score, -int64_t{amount});
  ShowAndSave();
}

void ScoreManager::ResetScore() {
  score = 0;
  ShowAndSave();
}

void ScoreManager::Show() {
  ShowText(textCoin, "Coin: " + std::to_string(score));
}

void ScoreManager::ShowAndSave() {
  Show();
  world().store().SetInt(kScoreKey, score);
  world().store().Flush();
}

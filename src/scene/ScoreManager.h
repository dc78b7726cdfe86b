#pragma once

#include <cstdint>

#include "platform/Component.h"

// A simple coin counter kept under "PlayerScore", shown as "Coin: " and the number.
class ScoreManager : public engine::Component {
 public:
  static constexpr const char* kScoreKey = "PlayerScore";

  engine::Ref<engine::GameObject> textCoin;
  int32_t score = 0;

  // Adds a draw of 50 to 100 rounded to a multiple of 5.
  void AddScore();
  void DecreaseScore(int32_t amount);
  void ResetScore();
  int32_t GetScore() const { return score; }
  // What a draw adds: 5 times the nearest whole number to draw / 5.
  static int32_t RoundedReward(int32_t draw);

 protected:
  void Start() override;

 private:
  void ShowAndSave();
  void Show();
};

#pragma once

#include <cstdint>

#include "platform/Component.h"

// The menu scene: the start control and the crediting of collected coin gifts.
class Menu : public engine::Component {
 public:
  static constexpr double kBlackSeconds = 2.5;

  engine::Ref<engine::GameObject> blackBG;

  void StartGame();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence ShowBlackThenTown();
  void OnGiftCollected(int32_t categoryIndex, int32_t itemValue);

  int giftSubscription_ = 0;
};

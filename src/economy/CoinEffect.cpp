/*
 * Each showing restarts the countdown, so an earlier one cannot hide the object too soon.
 */
#include "economy/CoinEffect.h"

#include "platform/GameObject.h"

void CoinEffect::OnEnable() {
  StopAllSequences();
  StartSequence([](CoinEffect* self) -> engine::Sequence {
    co_await engine::WaitUnscaled(self->seconds);
    self->gameObject().SetActive(false);
  }(this));
}

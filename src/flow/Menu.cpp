#include "flow/Menu.h"

#include <string>

#include "economy/CoinManager.h"
#include "flow/SceneNames.h"
#include "gifts/FetchGifts.h"
#include "platform/World.h"

void Menu::Start() {
  if (blackBG) blackBG->SetActive(false);
  giftSubscription_ = Norvane::FetchGifts::OnCollected.Subscribe(
      [self = engine::Ref<Menu>(this)](int32_t categoryIndex, int32_t itemValue) {
        if (self) self->OnGiftCollected(categoryIndex, itemValue);
      });
}

void Menu::OnDestroy() {
  if (giftSubscription_) Norvane::FetchGifts::OnCollected.Unsubscribe(giftSubscription_);
}

// Only coin gifts change anything here. They are flushed at once: a one-time code cannot be
// collected again, so coins still waiting for a later flush would be lost with the process.
// A coin gift of no coins, or a negative number of them, takes nothing from the player.
void Menu::OnGiftCollected(int32_t categoryIndex, int32_t itemValue) {
  if (categoryIndex != -10 && categoryIndex != -1) return;
  CoinManager* coins = CoinManager::Instance;
  if (!coins) return;
  if (itemValue <= 0) {
    world().log().Warning("A coin gift of " + std::to_string(itemValue) + " coins is ignored.");
    return;
  }
  coins->IncreaseCoin(itemValue);
}

void Menu::StartGame() {
  StartSequence(ShowBlackThenTown());
}

engine::Sequence Menu::ShowBlackThenTown() {
  if (blackBG) blackBG->SetActive(true);
  co_await engine::Wait(kBlackSeconds);
  world().LoadScene(scenes::kGameplay);
}

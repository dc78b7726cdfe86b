/*
 * Changes the balance by a signed amount added to the stored value, then redraws the counter from
 * the store. An increase is flushed at once, while a decrease waits for a later flush. A purchase
 * compares the price with the balance first and reports the outcome through its callback.
 */
#include "economy/CoinManager.h"

#include <string>
#include <string_view>

#include "platform/PersianDigits.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace {

// A stored 1 means the starting grant has been made; with any other value Start grants it.
constexpr std::string_view kFirstTimeKey = "IsFirstTime";

}  // namespace

CoinManager* CoinManager::Instance = nullptr;

void CoinManager::Awake() {
  Instance = this;
}

// The grant replaces the balance; neither write is flushed.
void CoinManager::Start() {
  if (!initialCoin()) {
    SetCoins(kStartingCoins);
    SetInitialCoin(1);
  }
  UpdateCoinText();
}

void CoinManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

int32_t CoinManager::Coins() const {
  return world().store().GetInt(kCoinsKey);
}

void CoinManager::SetCoins(int32_t value) {
  world().store().SetInt(kCoinsKey, value);
}

bool CoinManager::initialCoin() const {
  return world().store().GetInt(kFirstTimeKey) == 1;
}

void CoinManager::SetInitialCoin(int32_t value) {
  world().store().SetInt(kFirstTimeKey, value);
}

void CoinManager::IncreaseCoin(int32_t amount) {
  ChangeCoins(amount);
  world().store().Flush();
}

void CoinManager::DecreaseCoin(int32_t amount) {
  // Widened before the sign change, since the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  ChangeCoins(-int64_t{amount});
}

void CoinManager::ChangeCoins(int64_t amount) {
  SetCoins(engine::AddSaturated(Coins(), amount));
  UpdateCoinText();
}

void CoinManager::PurchaseOption(int32_t amount, std::function<void(bool)> onResult) {
  // With 1000 coins, a price of 1000 is charged and leaves 0, while 1001 charges nothing and
  // reports false. The charge precedes the callback, which therefore sees the new balance.
  const bool affordable = Coins() >= amount;
  if (affordable) DecreaseCoin(amount);
  if (onResult) onResult(affordable);
}

void CoinManager::NotEnoughCoin() {}

void CoinManager::UpdateCoinText() {
  if (_coinText) _coinText->SetText(engine::PersianNumber(Coins()));
}

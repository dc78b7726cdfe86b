#include "economy/CoinManager.h"

#include <limits>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "platform/World.h"

namespace {

constexpr std::string_view kFirstTimeKey = "IsFirstTime";

// A balance that would leave the 32-bit range stops at its edge instead of wrapping round.
int32_t Add(int32_t balance, int64_t amount) {
  const int64_t sum = int64_t{balance} + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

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
  SetCoins(Add(Coins(), amount));
  UpdateCoinText();
  world().store().Flush();
}

void CoinManager::DecreaseCoin(int32_t amount) {
  SetCoins(Add(Coins(), -int64_t{amount}));
  UpdateCoinText();
}

void CoinManager::ChangeCoins(int32_t amount) {
  SetCoins(Add(Coins(), amount));
  UpdateCoinText();
}

void CoinManager::PurchaseOption(int32_t amount, std::function<void(bool)> onResult) {
  const bool affordable = Coins() >= amount;
  if (affordable) DecreaseCoin(amount);
  if (onResult) onResult(affordable);
}

void CoinManager::NotEnoughCoin() {}

void CoinManager::UpdateCoinText() {
  if (_coinText) _coinText->SetText(std::to_string(Coins()));
}

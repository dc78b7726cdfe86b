#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Component.h"

namespace engine {
class Text;
}

// The coin balance. It lives only in the saved store under "Coins": every read and write
// goes there. The first start of any scene holding one grants the starting coins.
class CoinManager : public engine::Component {
 public:
  static constexpr int32_t kStartingCoins = 1000;
  static constexpr std::string_view kCoinsKey = "Coins";

  // The one created last.
  static CoinManager* Instance;

  engine::Ref<engine::Text> _coinText;

  int32_t Coins() const;
  void SetCoins(int32_t value);
  // True once the starting coins have been granted.
  bool initialCoin() const;
  void SetInitialCoin(int32_t value);

  void IncreaseCoin(int32_t amount);
  void DecreaseCoin(int32_t amount);
  void PurchaseOption(int32_t amount, std::function<void(bool)> onResult);
  void NotEnoughCoin();
  // The direct writers' change: balance + amount, shown at once, not flushed. Every change of
  // the balance goes through here: it stops at the 32-bit edges instead of wrapping round.
  void ChangeCoins(int64_t amount);
  // The counter shows the stored balance; for code that changes it through SetCoins.
  void UpdateCoinText();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

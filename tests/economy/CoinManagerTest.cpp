/*
 * Checks the coin balance, its counter in Persian digits and the moments at which it reaches the
 * disk. The balance lives in the store, not in the manager, so a second CoinScene on the same
 * TestWorld acts as the next scene and picks up what the first left. Increases flush the store and
 * decreases do not, which is why the tests compare the shown value with OnDisk.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "economy/CoinManager.h"
#include "platform/MemoryStore.h"
#include "platform/Text.h"
#include "support/TestWorld.h"

namespace {

// A scene's coin manager with its counter, started for one frame.
struct CoinScene {
  explicit CoinScene(TestWorld& t) : t(t) {
    engine::GameObject& go = t.world.CreateObject("Coins");
    counter = &go.AddComponent<engine::Text>();
    coins = &go.AddComponent<CoinManager>();
    // The counter has to be set before the Step, because the manager fills it when it starts.
    coins->_coinText = counter;
    t.Step();
  }

  std::string shown() const { return counter->text; }
  // What a restart after a process kill would find.
  std::optional<int32_t> OnDisk(const std::string& key) const {
    const auto& values = t.store.disk()->values;
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    // std::get throws if the value was stored as another type, so a changed type fails the test
    // too.
    return std::get<int32_t>(it->second);
  }

  TestWorld& t;
  engine::Text* counter;
  CoinManager* coins;
};

}  // namespace

TEST(CoinManager, FirstStartGrantsTheStartingCoinsOnceWithoutFlushing) {
  TestWorld t;
  CoinScene first(t);
  EXPECT_EQ(first.shown(), "۱۰۰۰");
  EXPECT_EQ(t.store.GetInt("IsFirstTime"), 1);
  // The grant is only in memory so far. A kill at this point would lose the flag with the coins,
  // and the next start would grant both again.
  EXPECT_EQ(first.OnDisk("Coins"), std::nullopt);
  first.coins->DecreaseCoin(300);
  CoinScene later(t);
  EXPECT_EQ(later.shown(), "۷۰۰");
  EXPECT_EQ(CoinManager::Instance, later.coins);
}

TEST(CoinManager, AnyFirstTimeValueButOneGrantsAgainByReplacingTheBalance) {
  for (int32_t flag : {0, 2, -1}) {
    SCOPED_TRACE(flag);
    TestWorld t;
    t.store.SetInt("Coins", 55);
    t.store.SetInt("IsFirstTime", flag);
    CoinScene scene(t);
    // The old 55 is overwritten, not added to: 1000, not 1055.
    EXPECT_EQ(scene.coins->Coins(), 1000);
    EXPECT_TRUE(scene.coins->initialCoin());
  }
}

TEST(CoinManager, IncreaseFlushesAndShowsEvenForZeroDecreaseDoesNotFlush) {
  TestWorld t;
  CoinScene scene(t);
  scene.coins->IncreaseCoin(0);
  EXPECT_EQ(scene.OnDisk("Coins"), 1000);
  // A flush writes the whole store, so the flag set at the start goes to disk with the balance.
  EXPECT_EQ(scene.OnDisk("IsFirstTime"), 1);
  scene.coins->DecreaseCoin(250);
  EXPECT_EQ(scene.shown(), "۷۵۰");
  // Memory holds 750 by now, while the disk keeps 1000 until the next increase.
  EXPECT_EQ(scene.OnDisk("Coins"), 1000);
  scene.coins->IncreaseCoin(-50);  // a negative amount lowers the balance
  EXPECT_EQ(scene.shown(), "۷۰۰");
  EXPECT_EQ(scene.OnDisk("Coins"), 700);
  scene.coins->DecreaseCoin(-1);
  EXPECT_EQ(scene.coins->Coins(), 701);
}

TEST(CoinManager, PurchaseOptionPaysOnlyWhatTheBalanceCovers) {
  struct Case {
    int32_t balance, price;
    bool paid;
    int32_t after;
  };
  for (const Case& c :
       {Case{500, 500, true, 0}, Case{499, 500, false, 499}, Case{10, 0, true, 10}}) {
    SCOPED_TRACE(c.balance);
    TestWorld t;
    CoinScene scene(t);
    scene.coins->SetCoins(c.balance);
    std::optional<bool> result;
    scene.coins->PurchaseOption(c.price, [&](bool ok) { result = ok; });
    // An empty optional equals neither true nor false, so this also fails if the callback is never
    // called.
    EXPECT_EQ(result, c.paid);
    EXPECT_EQ(scene.coins->Coins(), c.after);
    // Calling an empty std::function throws, so the manager has to test for one first.
    scene.coins->PurchaseOption(c.price, nullptr);  // no callback: still pays (or not)
  }
}

TEST(CoinManager, DirectWritesShowInTheNextScenesCounter) {
  TestWorld t;
  CoinScene scene(t);
  CoinManager::Instance->SetCoins(CoinManager::Instance->Coins() + 20);
  // SetCoins changes the store but not the text, so the counter needs this call.
  CoinManager::Instance->UpdateCoinText();
  EXPECT_EQ(scene.shown(), "۱۰۲۰");
  CoinScene next(t);
  EXPECT_EQ(next.shown(), "۱۰۲۰");
}

TEST(CoinManager, BalanceStopsAtTheEdgesOfItsRangeInsteadOfWrapping) {
  TestWorld t;
  CoinScene scene(t);
  scene.coins->SetCoins(std::numeric_limits<int32_t>::max() - 5);
  scene.coins->IncreaseCoin(10);
  EXPECT_EQ(scene.coins->Coins(), std::numeric_limits<int32_t>::max());
  scene.coins->SetCoins(std::numeric_limits<int32_t>::min() + 5);
  scene.coins->DecreaseCoin(10);
  EXPECT_EQ(scene.coins->Coins(), std::numeric_limits<int32_t>::min());
  scene.coins->SetCoins(0);
  // Taking away -2147483648 from 0 gives 2147483648, one more than the type can hold, so the sum
  // has to be made in a wider type.
  scene.coins->DecreaseCoin(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(scene.coins->Coins(), std::numeric_limits<int32_t>::max());
}

TEST(CoinManager, DestroyedManagerIsNoLongerTheInstance) {
  TestWorld t;
  CoinScene scene(t);
  t.world.Destroy(scene.coins->gameObject());
  t.Step();
  // A cleared pointer lets later code test for null instead of reaching a destroyed object.
  EXPECT_EQ(CoinManager::Instance, nullptr);
}

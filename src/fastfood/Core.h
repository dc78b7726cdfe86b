#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fastfood/CategoryBase.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Image;
class RtlText;
class Text;
}  // namespace engine

namespace FastFood {

class Cashier;
struct Item;

// One timed working day at the counter: the timer and the takings, the first visit's
// tutorial, pause, the pay-out at the end of the day, the exits and their fade, the menu's
// wiring and the random choice of ordered items.
class Core : public engine::Component {
 public:
  static Core* Instance;
  static constexpr std::string_view PrefKey = "MarketVisited";

  std::vector<CategoryBase> Categories;  // tab order; at least one, each with an item
  engine::Ref<Cashier> m_cashier;
  float m_gameTime = 90;
  float timer = 0;
  bool isOver = false;
  int32_t coin = 0;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<engine::Text> m_coinText;
  engine::Ref<engine::Text> m_endCoinText;
  engine::Ref<engine::GameObject> m_pausePage;
  engine::Ref<engine::GameObject> m_gameOverPage;
  float delay = 2;
  engine::Ref<engine::GameObject> tutorialPage;
  engine::Ref<engine::AudioSource> _itemSfx, _wrongItemSfx, _cashierSfx;
  engine::Ref<engine::Image> fadeImage;
  float fadeDuration = 1;
  // What the day has served, for its summary: banked orders and their items. The text's
  // "{orders}" and "{items}" take the counts.
  int32_t servedOrders = 0;
  int32_t servedItems = 0;
  engine::Ref<engine::RtlText> m_servedText;
  std::string servedFormat;

  const Item& GetRandom();
  void OnNewCustomer();
  void OnCustmerFull();
  void OnDoneCheck(int32_t amount);
  void Menu_OnClickItem(const Category& category, const Item& item);
  void OnClick(int32_t index);
  void RefrehsCoin();
  void RefrehsTimer();
  void ShowGameOver();

  // Controls of the scene's pages.
  void OnPauseClick();
  void OnResome();
  void MakeTimeSceleOne();
  void OnRestart();
  void OnExitClick();
  void GoCity();
  void FadeAndReloadMarketScene();
  void FadeAndReloadGameplayScene();
  void EndOFDayForceClick();
  void EndGame();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The device took the game away: a running day pauses, as the pause button would.
  void PauseForBackground();
  engine::Sequence Tutorial();
  engine::Sequence FadeTo(std::string_view scene);
  static void Play(const engine::Ref<engine::AudioSource>& source);
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  void RefreshServed();
  // The entry the player just tapped, on the page that shows: it shakes and is marked wrong.
  void MarkWrongEntry(const Item& item);

  int backgroundSubscription_ = 0;
  int32_t itemsOnCounter_ = 0;  // served into the check that waits at the till
};

}  // namespace FastFood

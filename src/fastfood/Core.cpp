/*
 * Runs the working day from the first frame to the pay-out. A menu tap is tested against the
 * current order, and an accepted item's price goes to the cashier's check. Banking the check comes
 * back through `OnDoneCheck`, which adds it to the takings and calls the queue on. `CoinManager`
 * receives the takings once the day is over, so `isOver` must be set before `ShowGameOver` is
 * called.
 */
#include "fastfood/Core.h"

#include <string>
#include <utility>

#include "economy/CoinManager.h"
#include "fastfood/Cashier.h"
#include "fastfood/Customers.h"
#include "fastfood/RoundToEven.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace FastFood {

Core* Core::Instance = nullptr;

void Core::Awake() {
  Instance = this;
}

void Core::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  world().enteredBackground.Unsubscribe(backgroundSubscription_);
}

void Core::Start() {
  backgroundSubscription_ = world().enteredBackground.Subscribe([self = engine::Ref<Core>(this)] {
    if (self) self->PauseForBackground();
  });
  StartSequence(Tutorial());
  for (std::size_t i = 0; i < Categories.size(); ++i) {
    const CategoryBase& c = Categories[i];
    if (c.Button && c.Category) c.Button->Active(static_cast<int32_t>(i), *c.Category);
    // These subscriptions are not cancelled in `OnDestroy`; the tested `Ref` keeps a late tap from
    // reaching a destroyed object.
    if (c.Menu)
      c.Menu->OnClickItem.Subscribe(
          [self = engine::Ref<Core>(this)](const Category& category, const Item& item) {
            if (self) self->Menu_OnClickItem(category, item);
          });
  }
  OnClick(0);
  timer = m_gameTime;
  RefrehsCoin();
  RefrehsTimer();
  RefreshServed();
  SetShown(m_pausePage, false);
  SetShown(m_gameOverPage, false);
  if (fadeImage) fadeImage->gameObject().SetActive(false);
}

void Core::Update() {
  if (isOver) return;
  // A time scale of 0 makes the step 0, which is how the pause page and the tutorial hold the
  // timer.
  timer -= world().deltaTime();
  if (timer <= 0) {
    timer = 0;
    // Stops later frames from paying again; `OnExitClick` tests the same flag before it ends the
    // day early.
    isOver = true;
    ShowGameOver();
  }
  RefrehsTimer();
}

void Core::ShowGameOver() {
  SetShown(m_gameOverPage, true);
  engine::Log& log = world().log();
  log.Info("market Coin = " + std::to_string(coin));
  if (!CoinManager::Instance) return;
  // Adds the whole takings at each call, so a second call would pay the day twice.
  CoinManager::Instance->IncreaseCoin(coin);
  log.Info("all coins = " + std::to_string(CoinManager::Instance->Coins()));
}

// Categories are drawn alike whatever their size.
const Item& Core::GetRandom() {
  // With two categories of 2 and 8 items, an item of the first has a chance of 1/2 × 1/2 = 1/4,
  // one of the second 1/16. An empty category or a null `Category` would break the draw.
  engine::Random& random = world().random();
  const Category& category =
      *Categories[random.Range(0, static_cast<int>(Categories.size()))].Category;
  return category.m_items[random.Range(0, static_cast<int>(category.m_items.size()))];
}

// The done control stays off until `OnCustmerFull`, so a partly served order cannot be banked.
void Core::OnNewCustomer() {
  if (m_cashier) m_cashier->SetActivity(false);
}

void Core::OnCustmerFull() {
  if (m_cashier) m_cashier->SetActivity(true);
}

void Core::OnDoneCheck(int32_t amount) {
  coin = engine::AddSaturated(coin, amount);
  RefrehsCoin();
  servedOrders = engine::AddSaturated(servedOrders, 1);
  // Items join the day's count only when their check is banked: 3 on the counter add 3 here, and
  // an order left unfinished at closing adds none. The reset keeps them out of the next order's
  // count.
  servedItems = engine::AddSaturated(servedItems, itemsOnCounter_);
  itemsOnCounter_ = 0;
  RefreshServed();
  Play(_cashierSfx);
  if (m_cashier) m_cashier->SetActivity(false);
  if (Customers::Instance) Customers::Instance->DoneCheck();
}

// Only the item's identity counts, not the page it was tapped on.
void Core::Menu_OnClickItem(const Category&, const Item& item) {
  Customers* customers = Customers::Instance;
  // Between customers, or when the order has no current item, a tap is ignored without a sound or
  // a mark.
  if (!customers || !customers->GetCurrent() || !customers->GetCurrent()->GetCurrent()) return;
  if (!customers->GetCurrent()->IsOkItem(item)) {
    Play(_wrongItemSfx);
    customers->WrongItem();
    MarkWrongEntry(item);
    return;
  }
  Play(_itemSfx);
  ++itemsOnCounter_;
  customers->DoneItem(item);
  if (m_cashier) m_cashier->Add(item.Price);
}

void Core::MarkWrongEntry(const Item& item) {
  for (const CategoryBase& c : Categories) {
    if (!c.Menu) continue;
    // Entries are matched by the item's address, so a copy of the item would mark nothing. The
    // hierarchy test passes over entries on hidden pages.
    for (const engine::Ref<UI_MenuItem>& entry : c.Menu->m_items)
      if (entry && entry->m_item == &item && entry->m_animator &&
          entry->gameObject().activeInHierarchy())
        entry->m_animator->SetTrigger("Error");
  }
}

// The selected tab is the one that cannot be pressed.
void Core::OnClick(int32_t index) {
  // An index outside the list closes the pages and leaves the tabs pressable.
  for (std::size_t i = 0; i < Categories.size(); ++i) {
    const CategoryBase& c = Categories[i];
    const bool selected = static_cast<int32_t>(i) == index;
    if (c.Menu && selected && c.Category) c.Menu->Active(*c.Category);
    if (c.Menu && !selected) c.Menu->Deactive();
    if (c.Button && c.Button->m_button) c.Button->m_button->interactable = !selected;
  }
}

void Core::RefrehsCoin() {
  const std::string shown = engine::PersianNumber(coin);
  if (m_coinText) m_coinText->SetText(shown);
  if (m_endCoinText) m_endCoinText->SetText(shown);
}

void Core::RefrehsTimer() {
  // The shown number is rounded, so 0.4 seconds left reads as 0 while the day still runs.
  if (m_timerText) m_timerText->SetText(engine::PersianNumber(RoundToEven(timer)));
}

void Core::RefreshServed() {
  if (!m_servedText) return;
  // Filling a copy keeps the placeholders for the next refresh. Only the first occurrence of each
  // is replaced, and a missing one is skipped.
  std::string shown = servedFormat;
  for (const auto& [key, count] :
       {std::pair{std::string_view("{orders}"), servedOrders}, {"{items}", servedItems}})
    if (const std::size_t at = shown.find(key); at != std::string::npos)
      shown.replace(at, key.size(), engine::PersianNumber(count));
  m_servedText->SetText(std::move(shown));
}

engine::Sequence Core::Tutorial() {
  world().log().Info("prefkey = " + std::string(PrefKey));
  // The day's timer already runs during this wait.
  co_await engine::Wait(delay);
  engine::Store& store = world().store();
  if (store.GetInt(PrefKey, 0) != 0) co_return;
  SetShown(tutorialPage, true);
  world().SetTimeScale(0);
  // Saved when the page appears, not when it is closed, so leaving midway does not bring the
  // tutorial back. Time stands still until a control such as `MakeTimeSceleOne` restores the
  // scale.
  store.SetInt(PrefKey, 1);
  store.Flush();
}

void Core::Play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

void Core::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace FastFood

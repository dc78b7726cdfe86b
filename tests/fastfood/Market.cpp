/*
 * Plays the market scene for the tests as a finger would: a name leads to a shown object, the
 * object to its centre on screen, and that point to a press and a release through the pointer
 * router. Serve and ServeOrder are built from these taps, while the reading helpers return text,
 * visibility and log counts. The scene must be open before core(), customers() or anything that
 * relies on them is called.
 */
#include "fastfood/Market.h"

#include <algorithm>
#include <stdexcept>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

Market::Market() = default;

Market::Market(std::shared_ptr<engine::MemoryDisk> disk) : Town(std::move(disk)) {}

void Market::OpenMarket() {
  Open(scenes::kMarket);
}

void Market::SetVisited() {
  store.SetInt("MarketVisited", 1);
  store.SetInt("IsFirstTime", 1);
  store.SetInt("Coins", kCoins);
}

// Throwing gives a test that opened no market a readable failure in place of a null dereference.
FastFood::Core& Market::core() const {
  if (!FastFood::Core::Instance) throw std::logic_error("no market open");
  return *FastFood::Core::Instance;
}

FastFood::Customers& Market::customers() const {
  if (!FastFood::Customers::Instance) throw std::logic_error("no market open");
  return *FastFood::Customers::Instance;
}

FastFood::Cashier& Market::cashier() const {
  return *core().m_cashier;
}

void Market::TapOn(std::string_view name) {
  const engine::GameObject* element = world.Find(name);
  if (!element) throw std::logic_error("nothing shown named " + std::string(name));
  TapOn(*element);
}

void Market::TapOn(const engine::GameObject& element) {
  TapAt(element.GetComponent<engine::RectTransform>()->screenRect().center());
}

// Press and release each get their own frame, so a tap costs two frames of game time and returns
// one frame after the release.
void Market::TapAt(engine::Vector2 at) {
  router_.Down(at);
  Step();
  router_.Up(at);
  Step();
}

void Market::Serve(const FastFood::Item& item) {
  for (const FastFood::CategoryBase& c : core().Categories) {
    const auto& items = c.Category->m_items;
    // Items are matched by address, so the argument must refer into the loaded menu; a copy with
    // equal fields ends in the throw below.
    if (std::none_of(items.begin(), items.end(), [&](const auto& i) { return &i == &item; }))
      continue;
    // The tab of the page already on show is not interactable and needs no tap.
    if (c.Button->m_button->interactable) TapOn(c.Button->gameObject());
    for (const auto& entry : c.Menu->m_items)
      if (entry->m_item == &item) return TapOn(entry->gameObject());
  }
  throw std::logic_error("no entry shows " + item.Name);
}

// Null covers two cases: no order yet, and an order whose last item has been served.
const FastFood::Item* Market::Wanted() const {
  const auto& order = customers().GetCurrent();
  return order ? order->GetCurrent() : nullptr;
}

int Market::ServeOrder() {
  // Without this wait there might be no order yet, and the loop would end at once with a price of
  // 0.
  RunFor(FastFood::Customers::kDelaySeconds + 0.05);
  int price = 0;
  // Wanted() is asked again after each serve because a correct item moves the order on. Items of
  // 120 and 35 return 155. The taps must be able to reach the entries, or the order never
  // advances.
  while (const FastFood::Item* item = Wanted()) {
    price += item->Price;
    Serve(*item);
  }
  return price;
}

// Returns the first match in menu order, so the same argument gives the same wrong item.
const FastFood::Item& Market::OtherThan(const FastFood::Item& item) const {
  for (const FastFood::Category& c : content().menu)
    for (const FastFood::Item& other : c.m_items)
      if (&other != &item) return other;
  throw std::logic_error("a menu of one item");
}

const FastFood::Item& Market::ItemNamed(std::string_view name) const {
  for (const FastFood::Category& c : content().menu)
    for (const FastFood::Item& item : c.m_items)
      if (item.Name == name) return item;
  throw std::logic_error("no menu item " + std::string(name));
}

std::string Market::Shown(std::string_view textObject) const {
  const engine::GameObject* go = world.Find(textObject);
  const engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
  // The marker keeps a missing object or Text apart from a text that is empty.
  return text ? text->text : "(hidden)";
}

bool Market::Showing(std::string_view name) const {
  return world.Find(name) != nullptr;
}

int Market::LogCount(std::string_view prefix) const {
  int count = 0;
  for (const auto& line : log.lines())
    if (line.text.starts_with(prefix)) ++count;
  return count;
}

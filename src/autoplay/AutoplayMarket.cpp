/*
 * Tries the choices at the counter in a fixed order and stops at the first press that lands. Panel
 * buttons come first, then the cash counter, then the current customer's item, and last the button
 * of the page that holds it. An item on a closed page therefore takes one call to open the page
 * and a later one to pick it.
 */
#include "autoplay/Autoplay.h"
#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "platform/Button.h"
#include "platform/World.h"

// A day at the fast-food counter: the item each customer wants now, found on its menu page,
// then the cash counter once the order is complete; back to town when the day is over.
namespace autoplay {
namespace {

// Compares addresses, so an equal copy of the item does not count.
bool Contains(const FastFood::Category& category, const FastFood::Item& item) {
  for (const FastFood::Item& entry : category.m_items)
    if (&entry == &item) return true;
  return false;
}

}  // namespace

bool Autoplay::ActInMarket() {
  const FastFood::Core* core = FastFood::Core::Instance;
  if (!core) return false;
  finger_.Release();
  if (PressShown({"tutorialOk", "backToTownButton"})) return true;
  if (core->m_cashier && core->m_cashier->m_doneButton &&
      TapControl(core->m_cashier->m_doneButton->gameObject()))
    return true;
  const FastFood::Customers* customers = FastFood::Customers::Instance;
  const FastFood::Item* wanted =
      customers && customers->current ? customers->current->GetCurrent() : nullptr;
  // True means the market has the frame even when nothing was pressed; false is kept for having no
  // Core.
  if (!wanted) return true;
  for (const FastFood::CategoryBase& page : core->Categories) {
    if (!page.Menu || !page.Menu->m_obj || !page.Menu->m_obj->activeInHierarchy()) continue;
    for (const engine::Ref<FastFood::UI_MenuItem>& entry : page.Menu->m_items)
      if (entry && entry->m_item == wanted && TapControl(entry->gameObject())) return true;
  }
  for (const FastFood::CategoryBase& page : core->Categories)
    if (page.Category && page.Button && Contains(*page.Category, *wanted) &&
        TapControl(page.Button->gameObject()))
      return true;
  return true;
}

// Refuses while an earlier tap is still down or the gap has not passed: a tap at 10.0 s holds back
// the next until 10.3 s.
bool Autoplay::TapControl(const engine::GameObject& control) {
  const double now = world_->unscaledTime();
  engine::Vector2 centre;
  if (now < nextAction_ || finger_.busy() || !Gestures::PressableAt(control, centre)) return false;
  finger_.Tap(centre);
  nextAction_ = now + kPressGap;
  return true;
}

}  // namespace autoplay

/*
 * Fills a page's entries from a category and passes their taps on together with that category.
 */
#include "fastfood/UI_MenuCategory.h"

#include "fastfood/UI_MenuItem.h"
#include "platform/GameObject.h"

namespace FastFood {

void UI_MenuCategory::Start() {
  for (const auto& entry : m_items) {
    if (!entry) continue;
    entry->OnClickEvent.Subscribe([self = engine::Ref<UI_MenuCategory>(this)](const Item& item) {
      // Read at the tap instead of being captured, so one subscription keeps working when the page
      // is refilled with another category.
      if (self && self->m_category) self->OnClickItem.Invoke(*self->m_category, item);
    });
  }
}

void UI_MenuCategory::Active(const Category& category) {
  m_category = &category;
  if (m_obj) m_obj->SetActive(true);
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (!m_items[i]) continue;
    // With 3 items and 5 entries, entries 3 and 4 are hidden.
    if (i < category.m_items.size())
      m_items[i]->Active(category.m_items[i]);
    else
      m_items[i]->Deactive();
  }
}

void UI_MenuCategory::Deactive() {
  if (m_obj) m_obj->SetActive(false);
}

}  // namespace FastFood

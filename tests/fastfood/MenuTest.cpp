/*
 * Drives the shop's tabs with finger taps and compares each page with the category data behind it.
 * The last category stands for a page with few items and the first for the fullest comparison, so
 * switching there and back shows whether entries are left over or missing. Time hardly matters
 * here: a single step after opening lets the scene set itself up.
 */
#include <gtest/gtest.h>

#include "fastfood/Core.h"
#include "fastfood/Market.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace {

// Adds each entry's own active flag as 0 or 1, so entries switched off within a page are left out.
int ShownEntries(const FastFood::UI_MenuCategory& page) {
  int shown = 0;
  for (const auto& entry : page.m_items) shown += entry->gameObject().activeSelf();
  return shown;
}

// The shipped menu's last category is its smallest.
TEST(MarketMenu, TabsSwitchPagesAndTheSelectedTabCannotBePressed) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.Step();
  const auto& categories = m.core().Categories;
  ASSERT_GE(categories.size(), 5u);
  const std::size_t small = categories.size() - 1;
  const std::size_t smallSize = categories[small].Category->m_items.size();
  const std::size_t entries = categories[0].Menu->m_items.size();
  // The last page must need fewer entries than the first page has, or the count after the switch
  // could not tell leftovers from a correct page.
  ASSERT_LT(smallSize, entries);
  for (std::size_t i = 0; i < categories.size(); ++i) {
    EXPECT_EQ(categories[i].Menu->m_obj->activeSelf(), i == 0);
    EXPECT_EQ(categories[i].Button->m_button->interactable, i != 0);
    EXPECT_EQ(categories[i].Button->m_icon->sprite, categories[i].Category->m_icon);
  }

  m.TapOn(categories[small].Button->gameObject());
  EXPECT_TRUE(categories[small].Menu->m_obj->activeSelf());
  EXPECT_FALSE(categories[0].Menu->m_obj->activeSelf());
  EXPECT_FALSE(categories[small].Button->m_button->interactable);
  EXPECT_TRUE(categories[0].Button->m_button->interactable);
  EXPECT_EQ(ShownEntries(*categories[small].Menu), static_cast<int>(smallSize));
  const FastFood::UI_MenuItem& first = *categories[small].Menu->m_items[0];
  const FastFood::Item& item = categories[small].Category->m_items[0];
  // Compared by address: the entry points at the category's own item, not at a copy with equal
  // fields.
  EXPECT_EQ(first.m_item, &item);
  EXPECT_EQ(first.m_titleText->text, item.FarsiName);
  EXPECT_EQ(first.m_priceText->text, engine::PersianNumber(item.Price));
  EXPECT_EQ(first.m_icon->sprite, item.Icon);

  m.TapOn(categories[small].Button->gameObject());  // selected: no press
  EXPECT_TRUE(categories[small].Menu->m_obj->activeSelf());
  m.TapOn(categories[0].Button->gameObject());
  EXPECT_TRUE(categories[0].Menu->m_obj->activeSelf());
  EXPECT_FALSE(categories[small].Menu->m_obj->activeSelf());
  EXPECT_EQ(ShownEntries(*categories[0].Menu),
            static_cast<int>(categories[0].Category->m_items.size()));
}

}  // namespace

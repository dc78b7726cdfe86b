/*
 * Builds the market's menu from the content's categories: a board, then for each category a tab
 * and a page of entry cards. BuildMarketMenu joins tab, page and category data into one
 * CategoryBase and appends it to core.Categories in menu order. The cards get their icon, title
 * and price widgets here but no item data. The board is created first because later widgets are
 * drawn over earlier ones.
 */
#include <algorithm>
#include <string>

#include "app/scenes/MarketParts.h"
#include "app/scenes/Widgets.h"
#include "fastfood/Core.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "fastfood/UI_Motion.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace {

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kInk{0.25f, 0.12f, 0.05f, 1};

// Entries of a page: two columns, right one first, the way Persian reads.
constexpr int kColumns = 2;
constexpr engine::Vector2 kEntrySize{410, 200};
// The step from one tab to the next; a tab itself is drawn 14 narrower, which leaves the gap
// between neighbours.
constexpr float kTabWidth = 160;

// Entries fill row by row from the top: 0 goes to (220, 230), 1 to (-220, 230), 2 to (220, 0).
// With cards of 410 by 200 this leaves gaps of 30 both ways, and three rows reach from 330 to -330
// in the 700-tall page.
engine::Vector2 EntryAt(int i) {
  const int row = i / kColumns, column = i % kColumns;
  return {column == 0 ? 220.f : -220.f, 230.f - static_cast<float>(row) * 230};
}

FastFood::UI_MenuItem& BuildEntry(const SceneParts& parts, const std::string& name,
                                  engine::Vector2 at, engine::Transform* page) {
  const float scale = MarketTextScale(parts);
  engine::GameObject& card = parts.Widget(name, kEntrySize, at, page);
  card.AddComponent<engine::Image>().sprite = "fastfood/entry_card";
  auto& entry = card.AddComponent<FastFood::UI_MenuItem>();
  entry.m_obj = &card;
  entry.m_transform = &card.transform();
  engine::Transform* root = &card.transform();
  entry.m_icon =
      &parts.Widget(name + "_icon", {150, 150}, {115, 0}, root).AddComponent<engine::Image>();
  // The name has the card's width beside the icon, above the price.
  auto& title =
      parts.Widget(name + "_title", {250, 100}, {-75, 40}, root).AddComponent<engine::RtlText>();
  title.color = kInk;
  title.fontSize = 40 * scale;
  // A long name may shrink from its scaled size down to this; the price has no such lower size
  // set.
  title.minFontSize = kSmallestItemName;
  entry.m_titleText = &title;
  parts.Widget(name + "_coin", {50, 50}, {-20, -45}, root).AddComponent<engine::Image>().sprite =
      "fastfood/coin";
  auto& price =
      parts.Widget(name + "_price", {140, 70}, {-120, -45}, root).AddComponent<engine::Text>();
  price.color = {0.55f, 0.3f, 0.05f, 1};
  price.fontSize = 40 * scale;
  entry.m_priceText = &price;
  OnClick(card.AddComponent<engine::Button>(), entry, &FastFood::UI_MenuItem::OnClick);
  // A wrong item shakes its card under a red cross.
  entry.m_animator = &card.AddComponent<engine::Animator>();
  auto& motion = card.AddComponent<FastFood::UI_Motion>();
  // The motion shares the entry's own animator, so what the entry sets on it is what the motion
  // sees.
  motion.animator = entry.m_animator;
  // The cross has the icon's position but is 110 wide against its 150, so the icon's edges still
  // show round it.
  motion.errorMark = &parts.Widget(name + "_wrong", {110, 110}, {115, 0}, root);
  motion.errorMark->AddComponent<engine::Image>().sprite = "fastfood/wrong";
  return entry;
}

// One page per category, each with as many entries as the largest category needs.
FastFood::UI_MenuCategory& BuildPage(const SceneParts& parts, int index, int entries) {
  const std::string name = "menuPage_" + std::to_string(index);
  // The category component lives on a separate object and points to its page through m_obj, so it
  // stays active when the page is switched off.
  auto& category =
      parts.scene().CreateObject(name + "_category").AddComponent<FastFood::UI_MenuCategory>();
  engine::GameObject& page = parts.Widget(name, {900, 700}, {1460, 430});
  category.m_obj = &page;
  for (int i = 0; i < entries; ++i)
    category.m_items.push_back(
        &BuildEntry(parts, name + "_item_" + std::to_string(i), EntryAt(i), &page.transform()));
  return category;
}

// The row of tabs is centred on x = 1460, the middle of the board. With three tabs, index 0 gets
// 1460 + (1 - 0) * 160 = 1620, index 1 gets 1460 and index 2 gets 1300.
FastFood::UI_MenuButton& BuildTab(const SceneParts& parts, int index, int count) {
  const std::string name = "menuTab_" + std::to_string(index);
  // Tabs run from the right edge of the menu leftward.
  const float x =
      1460 + (static_cast<float>(count - 1) / 2 - static_cast<float>(index)) * kTabWidth;
  engine::GameObject& tab = Panel(parts, name, {kTabWidth - 14, 140}, {x, 870}, kWhite);
  tab.GetComponent<engine::Image>()->sprite = "fastfood/tab";
  auto& button = tab.AddComponent<FastFood::UI_MenuButton>();
  button.m_button = &tab.AddComponent<engine::Button>();
  OnClick(*button.m_button, button, &FastFood::UI_MenuButton::OnClick);
  button.m_icon = &parts.Widget(name + "_icon", {110, 110}, {0, 0}, &tab.transform())
                       .AddComponent<engine::Image>();
  return button;
}

}  // namespace

void BuildMarketMenu(const SceneParts& parts, FastFood::Core& core) {
  const auto& menu = parts.content().menu;
  // Every page gets this many cards, so a smaller category has some left over. With an empty menu
  // it stays 0 and just the board is built.
  std::size_t largest = 0;
  for (const FastFood::Category& c : menu) largest = std::max(largest, c.m_items.size());
  Panel(parts, "menuBoard", {940, 960}, {1460, 500}, kWhite);
  const int count = static_cast<int>(menu.size());
  for (int i = 0; i < count; ++i) {
    FastFood::CategoryBase base;
    base.Button = &BuildTab(parts, i, count);
    base.Menu = &BuildPage(parts, i, static_cast<int>(largest));
    // This is the address of the content's own category, not a copy: the menu must outlive the
    // core's use of it and must not be resized meanwhile.
    base.Category = &menu[static_cast<std::size_t>(i)];
    core.Categories.push_back(base);
  }
}

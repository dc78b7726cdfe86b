#pragma once

#include "fastfood/Category.h"
#include "platform/Object.h"

namespace FastFood {

class UI_MenuButton;
class UI_MenuCategory;

// One category of the menu as the scene shows it: its page, its tab and its items.
struct CategoryBase {
  engine::Ref<UI_MenuCategory> Menu;
  engine::Ref<UI_MenuButton> Button;
  const FastFood::Category* Category = nullptr;
};

}  // namespace FastFood

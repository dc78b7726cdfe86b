#pragma once

#include <cstdint>

#include "fastfood/Category.h"
#include "platform/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace FastFood {

// A category's tab above the menu.
class UI_MenuButton : public engine::Component {
 public:
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Button> m_button;
  int32_t m_index = 0;
  const Category* m_category = nullptr;

  void Active(int32_t index, const Category& category);
  // The tab's button: selects its category.
  void OnClick();
  void SetActivity(bool active);
};

}  // namespace FastFood

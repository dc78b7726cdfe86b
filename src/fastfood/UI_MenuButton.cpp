/*
 * Ties a tab to its place in the category list: Active stores the index and sets the icon, and a
 * press hands that index to the day's controller, which switches pages.
 */
#include "fastfood/UI_MenuButton.h"

#include "fastfood/Core.h"
#include "platform/Button.h"
#include "platform/Image.h"

namespace FastFood {

void UI_MenuButton::Active(int32_t index, const Category& category) {
  m_index = index;
  m_category = &category;
  if (m_icon) m_icon->sprite = category.m_icon;
}

void UI_MenuButton::OnClick() {
  if (Core::Instance) Core::Instance->OnClick(m_index);
}

void UI_MenuButton::SetActivity(bool active) {
  if (m_button) m_button->interactable = active;
}

}  // namespace FastFood

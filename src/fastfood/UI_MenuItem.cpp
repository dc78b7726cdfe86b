/*
 * Fills one menu entry from an item and reports taps on it. Active keeps the item's address, not a
 * copy, and OnClick raises the event with that same record, so the item must stay alive while the
 * entry refers to it.
 */
#include "fastfood/UI_MenuItem.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace FastFood {

void UI_MenuItem::Active(const Item& item) {
  m_item = &item;
  if (m_obj) m_obj->SetActive(true);
  if (m_icon) {
    m_icon->sprite = item.Icon;
    m_icon->color = {item.Color[0], item.Color[1], item.Color[2], item.Color[3]};
  }
  if (m_titleText) m_titleText->SetText(item.FarsiName);
  if (m_priceText) m_priceText->SetText(engine::PersianNumber(item.Price));
}

void UI_MenuItem::Deactive() {
  if (m_obj) m_obj->SetActive(false);
}

void UI_MenuItem::OnClick() {
  if (m_item) OnClickEvent.Invoke(*m_item);
}

}  // namespace FastFood

#pragma once

#include "fastfood/Item.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace engine {
class Animator;
class Image;
class RtlText;
class Text;
class Transform;
}  // namespace engine

namespace FastFood {

// One entry of a menu page: icon, Persian name and price of an item; tapping it serves it.
class UI_MenuItem : public engine::Component {
 public:
  engine::Event<const Item&> OnClickEvent;
  engine::Ref<engine::GameObject> m_obj;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::RtlText> m_titleText;
  engine::Ref<engine::Text> m_priceText;
  engine::Ref<engine::Transform> m_transform;  // not used
  engine::Ref<engine::Animator> m_animator;    // "Error" when a tap served the wrong item
  const Item* m_item = nullptr;

  void Active(const Item& item);
  void Deactive();
  // The entry's button.
  void OnClick();
};

}  // namespace FastFood

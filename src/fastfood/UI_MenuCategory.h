#pragma once

#include <vector>

#include "fastfood/Category.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace FastFood {

class UI_MenuItem;

// A category's page of the menu. A tap on one of its entries is raised again with the
// category, so the day's controller hears both.
class UI_MenuCategory : public engine::Component {
 public:
  engine::Event<const Category&, const Item&> OnClickItem;
  engine::Ref<engine::GameObject> m_obj;
  std::vector<engine::Ref<UI_MenuItem>> m_items;  // at least as many as the category's items
  const Category* m_category = nullptr;

  // Shows the page filled with `category`; entries beyond its items are hidden.
  void Active(const Category& category);
  void Deactive();

 protected:
  void Start() override;
};

}  // namespace FastFood

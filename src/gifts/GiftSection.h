#pragma once

#include <cstdint>
#include <string>

#include "gifts/GiftStruct.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace Norvane {

// The gift card: the category's icon and item name, the reason, and the collect control.
class GiftSection : public engine::Component {
 public:
  engine::Event<int32_t, int32_t> OnCollected;  // (category index, item value)

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> frameImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::RtlText> itemNameText;
  // A plain left-to-right text: the reason comes shaped and in display order.
  engine::Ref<engine::Text> reasonText;
  int32_t lineLength = 0;

  std::string reason;
  int32_t catID = 0;
  int32_t itemID = 0;

  void Activate(int32_t catID, int32_t itemID, const std::string& reason);
  void Activate(const GiftStruct& g) { Activate(g.CategoryID, g.ItemID, g.Reason); }
  void CollectButton_Click();
  void Deactivate();

 private:
  void ShowCategory();
};

// "{0}" of a category's text format receives the gift's value.
std::string FormatItemName(const std::string& textFormat, int32_t value);

}  // namespace Norvane

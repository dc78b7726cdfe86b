/*
 * Shows one gift as a card and reports when it is collected. Activate stores the gift, lets
 * ShowCategory find its icon and name among the categories of FetchGifts, and reveals the root
 * last, when the texts are in place.
 */
#include "gifts/GiftSection.h"

#include "gifts/FetchGifts.h"
#include "platform/PersianDigits.h"
#include "platform/Unicode.h"
#include "platform/World.h"
#include "text/PersianLang.h"

namespace Norvane {

void GiftSection::Activate(int32_t cat, int32_t item, const std::string& why) {
  reason = why;
  catID = cat;
  itemID = item;
  ShowCategory();
  const std::string itemName = itemNameText ? itemNameText->text : std::string();
  world().log().Info("ItemNameText = " + itemName);
  world().log().Info("ReasonText = " + reason);
  if (reasonText) {
    const Quenno::PersianLang* persian = Quenno::PersianLang::Instance;
    // The convertor works on UTF-16, hence the conversion both ways; without a PersianLang the
    // reason is shown as it came. The `reason` field keeps the unshaped text.
    reasonText->SetText(persian ? engine::Utf16ToUtf8(persian->convertor.DisplayPersianText(
                                      engine::Utf8ToUtf16(reason)))
                                : reason);
  }
  if (root) root->SetActive(true);
}

// A category the game does not know leaves the icon and name of the card before.
void GiftSection::ShowCategory() {
  const FetchGifts* fetch = FetchGifts::Instance;
  if (!fetch) return;
  for (const RewardCategory& category : fetch->categories) {
    if (category.categoryIndex != catID) continue;
    if (itemImage) itemImage->SetSprite(category.icon);
    if (itemNameText) itemNameText->SetText(FormatItemName(category.textFormat, itemID));
    return;
  }
}

void GiftSection::CollectButton_Click() {
  // The card hides before the event, so a listener may show the next gift at once without having
  // it hidden again.
  Deactivate();
  OnCollected.Invoke(catID, itemID);
}

void GiftSection::Deactivate() {
  if (root) root->SetActive(false);
}

std::string FormatItemName(const std::string& textFormat, int32_t value) {
  static constexpr std::string_view kPlaceholder = "{0}";
  const std::string number = engine::PersianNumber(value);
  std::string out;
  size_t from = 0;
  // Replaces each placeholder, not just the first. For "+{0}!" it finds 1, appends "+" and the
  // number, goes on from 4, and the return adds "!". A format without a placeholder comes back
  // whole.
  for (size_t at; (at = textFormat.find(kPlaceholder, from)) != std::string::npos;
       from = at + kPlaceholder.size())
    out.append(textFormat, from, at - from).append(number);
  return out.append(textFormat, from);
}

}  // namespace Norvane

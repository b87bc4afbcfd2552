/*
 * Fills a card's widgets from one offer: colours by availability, then picture, name, callout and
 * item slots. The helpers above Show turn configured values into text and hide an image that has
 * no sprite name. Show sets the state both ways, so a card can be reused for another offer.
 */
#include "game/meta/shop/offer_card.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "game/meta/shop/item_ids.h"

namespace tuppence {
namespace {

constexpr Color kDullCard = Rgb(0x8B91C4);
constexpr Color kDullPicture = Rgb(0xB4B8DC);

// Splits off three digits per call, padded with zeros: 1005 gives "1" and "005", so "1,005".
std::string WithThousands(int number) {
  return number < 1000 ? std::to_string(number)
                       : fmt::format("{},{:03}", WithThousands(number / 1000), number % 1000);
}

std::string AmountText(const ShopItemConfig& item) {
  if (item.itemID == ItemIDs::kCoin) return WithThousands(item.amount);
  if (item.itemID != ItemIDs::kInfiniteLife) return fmt::format("x{}", item.amount);
  // The amount is in seconds. 7200 is 120 minutes and shows "2h"; 5400 is 90 minutes, no whole
  // number of hours, and shows "90m".
  const int minutes = item.amount / 60;
  return minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes);
}

std::string CalloutOf(const ShopOfferConfig& offer) {
  // A configured callout wins over the bonus percentage.
  const bool showsBonus = offer.calloutString.empty() && offer.bonusPercentage > 0;
  return showsBonus ? fmt::format("+{}%", offer.bonusPercentage) : offer.calloutString;
}

void ShowSprite(Handle<Image> image, const std::string& name) {
  if (!image) return;
  image->SetEnabled(!name.empty());
  if (!name.empty()) image->sprite = Sprite(name);
}

}  // namespace

void OfferCard::Show(const ShopOfferConfig& offer, bool isAvailable) {
  background->color = isAvailable ? offer.themeColor : kDullCard;
  picture->color = isAvailable ? kWhite : kDullPicture;
  shine->SetActive(isAvailable);
  ShowSprite(picture, offer.spriteName);
  if (nameText) nameText->SetText(offer.offerName);
  calloutText->SetText(CalloutOf(offer));
  callout->SetActive(isAvailable && !calloutText->text().empty());

  for (std::size_t i = 0; i < itemSlots.size(); ++i) {
    // Slots beyond the items are hidden; items beyond the slots are not shown.
    const bool isFilled = i < offer.allItems.size();
    itemSlots[i].root->SetActive(isFilled);
    if (!isFilled) continue;
    ShowSprite(itemSlots[i].icon, offer.allItems[i].spriteName);
    itemSlots[i].amountText->SetText(AmountText(offer.allItems[i]));
  }
}

}  // namespace tuppence

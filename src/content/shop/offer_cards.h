#pragma once

#include "content/ui/element.h"
#include "game/meta/shop/iap_offer.h"

namespace tuppence {

// The cut of a slot of the shop.
struct CardShape {
  Vec2 size;
  void (*furnish)(IAPOffer& slot);

  static const CardShape kWide;   // a bundle, with all its items
  static const CardShape kHalf;   // two to a row, with up to two items
  static const CardShape kTile;   // three to a row, with one amount
  static const CardShape kNoAds;  // wide, with words in place of items
};

// An empty slot, for IAPOffer::SetOffer to fill. Its button takes the name.
IAPOffer& AddOfferSlot(SceneObject& parent, const std::string& name, const CardShape& shape);

}  // namespace tuppence

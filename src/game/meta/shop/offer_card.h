#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shop/shop_offer_config.h"

namespace tuppence {

// Pictures an offer and what is in it. A template may leave out the name, and have any number of item slots.
class OfferCard final : public Component {
 public:
  struct ItemSlot {
    Handle<SceneObject> root;
    Handle<Image> icon;  // optional
    Handle<Text> amountText;
  };

  // An offer that cannot be taken loses its colour and its shine.
  void Show(const ShopOfferConfig& offer, bool isAvailable);

  Handle<Image> background;  // takes the theme's colour
  Handle<Image> picture;
  Handle<SceneObject> shine;
  Handle<Text> nameText;
  Handle<SceneObject> callout;
  Handle<Text> calloutText;
  std::vector<ItemSlot> itemSlots;
};

}  // namespace tuppence

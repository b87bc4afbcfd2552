#pragma once

#include "engine/ui/button.h"
#include "game/meta/shop/offer_card.h"
#include "game/shop/shop_controller.h"

namespace tuppence {

// One slot of the shop: a card, the button that takes its offer, and whatever stands in the way of that.
class IAPOffer final : public Component {
 public:
  void Awake() override { button->Clicked.Subscribe(*this, &IAPOffer::OnButtonClicked); }
  void Update() override;

  void SetOffer(const ShopOfferConfig& offer);
  // Looks again at whether the offer may be taken.
  void Refresh();
  void OnButtonClicked();

  Event<> Expired;  // while on show

  Handle<OfferCard> card;
  Handle<Button> button;
  Handle<Text> priceText;
  Handle<SceneObject> advertIcon;
  Handle<SceneObject> timer;
  Handle<Text> timerText;
  Handle<SceneObject> notice;  // takes the button's place to say why the offer cannot be taken
  Handle<Image> noticeIcon;
  Handle<Text> noticeText;
  Sprite ownedSprite;
  Sprite lockedSprite;
  Sprite expiredSprite;

 private:
  std::string ButtonLabel() const;
  void ShowStatus();
  Routine CountDown();

  ShopOfferConfig offer_;
  OfferStatus status_ = OfferStatus::Locked;
  RoutineHandle countdown_;
};

}  // namespace tuppence

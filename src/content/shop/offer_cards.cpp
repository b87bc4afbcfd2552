/*
 * Builds empty shop cards in four shapes. AddOfferSlot puts IAPOffer and OfferCard on one
 * background, then adds the button and the notice, lets the shape's furnish function lay out the
 * rest, and adds the tags last. The order matters: the furnish functions write through slot.card,
 * and PlaceButton dereferences slot.button and slot.notice, so all three must be set by then.
 */
#include "content/shop/offer_cards.h"

#include <algorithm>

#include "content/meta/flourishes.h"
#include "content/ui/kit.h"

namespace tuppence {
namespace {

// Two halves of 480 fill this width with 24 to spare, and three tiles of 312 with 48, which is two
// gaps of 24.
constexpr float kWideWidth = 984;
constexpr float kButtonHeight = 116;
constexpr float kButtonY = 96;  // from the card's bottom

// Pinned to the card's top edge.
void AddPicture(IAPOffer& slot, Vec2 size, Vec2 at) {
  const auto stage = AddGroup(slot.object(), "Stage").Pin(Anchor::kTop, at.x, at.y);
  // Rays and glow follow the picture's height and ignore its width: at a height of 218 they come
  // to about 240 and 283.
  const auto shine = AddGroup(stage, "Shine").Size(size.y);
  AddSunburst(shine, size.y * 1.1f, kWhite.WithAlpha(0.3f));
  AddImage(shine, "Glow", "fx/glow").Size(size.y * 1.3f).Tint(kWhite.WithAlpha(0.8f));
  AddSparkles(shine, 2);
  slot.card->shine = shine;
  slot.card->picture = AddImage(stage, "Picture", "shop/gift").Size(size.x, size.y);
}

Element<Text> AddName(IAPOffer& slot, const TextLook& look) {
  const auto name = AddText(slot.object(), "Name", "", look);
  slot.card->nameText = name;
  return name;
}

Element<Image> AddTray(IAPOffer& slot) {
  return AddImage(slot.object(), "Tray", "ui/rounded").Tint(Palette::kCream);
}

// The notice takes the same spot as the button, 10 less in height, so the two must be moved
// together. A shape that skipped this call would leave both unplaced.
void PlaceButton(IAPOffer& slot, float width, float x = 0, float y = kButtonY) {
  Element(*slot.button).Size(width, kButtonHeight).Pin(Anchor::kBottom, x, y);
  Element(RectTransform::Of(*slot.notice)).Size(width, kButtonHeight - 10).Pin(Anchor::kBottom, x, y);
}

// Each is an icon with its amount across its foot.
void AddItemSlots(IAPOffer& slot, SceneObject& tray, int count, float pitch, float iconSize) {
  // The row adds no spacing, so `pitch` alone sets the items apart: five at 110 take 550 of the
  // wide tray's 580.
  const auto row = AddRow(tray, "Items", 0).Stretch();
  for (int i = 0; i < count; ++i) {
    const auto item = AddGroup(row, "Item").Size(pitch, iconSize);
    const auto icon = AddImage(item, "Icon", "icon/coin").Size(iconSize).At(0, 18);
    const auto amount = AddText(item, "Amount", "", TextLook::kSmall.Sized(38)).Size(pitch, 54);
    // With an icon of 96, its foot lies at 18 - 48 = -30. The amount, 54 tall around -46, reaches
    // up to -19 and so overlaps the icon by 11.
    slot.card->itemSlots.push_back({item, icon, amount.At(0, -iconSize / 2 + 2)});
  }
}

void FurnishWide(IAPOffer& slot) {
  // The picture spans -477 to -131 across the card and the tray -120 to 460, so widening either
  // makes them meet.
  AddPicture(slot, {346, 284}, {-304, -196});
  AddItemSlots(slot, AddTray(slot).Size(580, 196).Pin(Anchor::kTop, 170, -134), 5, 110, 96);
  AddName(slot, TextLook::kLabel.Sized(46).Wrapped().Aligned(Anchor::kLeft))
      .Size(270, 130)
      .Pin(Anchor::kBottom, 24, kButtonY + 4);
  // Spans 164 to 460, flush with the tray's right edge and 5 clear of the name's box.
  PlaceButton(slot, 296, 312);
}

// Adds no item slots, so card->itemSlots stays empty for this shape.
void FurnishNoAds(IAPOffer& slot) {
  AddPicture(slot, {210, 210}, {-340, -144});
  AddName(slot, TextLook::kTitle.Aligned(Anchor::kLeft)).Size(380, 90).Pin(Anchor::kTop, -10, -84);
  AddText(slot.object(), "Promise", "No banner and no ad breaks, ever!",
          TextLook::kSmall.Sized(36).Wrapped().Aligned(Anchor::kLeft))
      .Size(340, 110)
      .Pin(Anchor::kTop, -30, -186);
  // Raised to 156, about half of the card's 304, so that the button sits beside the words.
  PlaceButton(slot, 270, 325, 156);
}

void FurnishHalf(IAPOffer& slot) {
  AddPicture(slot, {270, 230}, {-78, -206});
  AddName(slot, TextLook::kLabel.Sized(50)).Size(420, 70).Pin(Anchor::kTop, 0, -58);
  const auto tray = AddTray(slot).Size(140, 216).Pin(Anchor::kTop, 134, -208);
  const auto stack = AddStack(tray, "Items", 4).Stretch();
  // Two items of 96 take 192 of the tray's 216, which leaves no room for a third.
  for (int i = 0; i < 2; ++i) {
    const auto item = AddGroup(stack, "Item").Size(130, 96);
    const auto icon = AddImage(item, "Icon", "icon/coin").Size(78).At(0, 8);
    slot.card->itemSlots.push_back(
        {item, icon, AddText(item, "Amount", "", TextLook::kSmall).Size(130, 50).At(0, -26)});
  }
  PlaceButton(slot, 404);
}

void FurnishTile(IAPOffer& slot) {
  AddPicture(slot, {256, 218}, {0, -136});
  const auto amount = AddText(slot.object(), "Amount", "", TextLook::kLabel.Sized(62)).Size(280, 80);
  // The text serves as both the slot's object and its amount, and there is no icon. Code that
  // walks itemSlots must allow for the null.
  slot.card->itemSlots.push_back({amount.Pin(Anchor::kTop, 0, -268), nullptr, amount});
  PlaceButton(slot, 256);
}

void AddBuyButton(IAPOffer& slot, const std::string& name) {
  const auto button = AddButton(slot.object(), name, Plate::kGreen, "");
  slot.button = button;
  // The price is the button's own label, so it moves and hides with the button.
  slot.priceText = button.Inner<Text>();
  slot.priceText->style.size = 52;
  slot.advertIcon = AddImage(button, "AdvertIcon", "icon/video").Size(68).Pin(Anchor::kLeft, 70, 6);
}

void AddTags(IAPOffer& slot, float calloutWidth) {
  // Built large and scaled by 0.55, so the width is divided by 0.55 first: 140.4 becomes about 255
  // and shows as 140.4 again. The text of 66 shows at about 36.
  const auto callout = AddPlate(slot.object(), "Callout", Plate::kRedRibbon, "", TextLook::kSmall.Sized(66));
  slot.card->callout = callout.Size(calloutWidth / 0.55f, 130)
                           .Scale(0.55f)
                           .Turn(6)
                           .Pin(Anchor::kTopLeft, calloutWidth / 2 - 6, -18);
  slot.card->calloutText = callout.Inner<Text>();

  const auto timer = AddImage(slot.object(), "Timer", "ui/pill_dark").Size(270, 70);
  slot.timer = timer.Pin(Anchor::kTopRight, -160, 0);
  AddImage(timer, "Clock", "icon/clock").Size(84).Pin(Anchor::kLeft, 16, 4);
  slot.timerText = AddText(timer, "Left", "", TextLook::kNumber.Sized(40)).Inset(62, 4, 16, 4);
}

// One icon serves three states. It starts as the lock, and the slot holds the sprites for owned,
// locked and expired.
void AddNotice(IAPOffer& slot) {
  const auto notice = AddImage(slot.object(), "Notice", "ui/pill_dark");
  slot.notice = notice;
  slot.noticeIcon = AddImage(notice, "Icon", "icon/lock").Size(72).Pin(Anchor::kLeft, 52, 0);
  slot.noticeText = AddText(notice, "Reason", "", TextLook::kNumber.Wrapped()).Inset(92, 10, 20, 10);
  slot.ownedSprite = Sprite("shop/owned");
  slot.lockedSprite = Sprite("icon/lock");
  slot.expiredSprite = Sprite("icon/clock");
}

}  // namespace

// The offsets in a furnish function are worked out for the size beside it, so change the two
// together.
const CardShape CardShape::kWide{{kWideWidth, 410}, FurnishWide};
const CardShape CardShape::kHalf{{480, 490}, FurnishHalf};
const CardShape CardShape::kTile{{312, 468}, FurnishTile};
const CardShape CardShape::kNoAds{{kWideWidth, 304}, FurnishNoAds};

IAPOffer& AddOfferSlot(SceneObject& parent, const std::string& name, const CardShape& shape) {
  const auto background = AddImage(parent, "Card", "ui/card").Size(shape.size.x, shape.size.y);
  auto& slot = background.Add<IAPOffer>();
  slot.card = background.Add<OfferCard>();
  slot.card->background = background;
  AddBuyButton(slot, name);
  AddNotice(slot);
  shape.furnish(slot);
  // A tile gets 140.4 and a half 216; the wide shapes would get 442.8 and are held to 250.
  AddTags(slot, std::min(shape.size.x * 0.45f, 250.f));
  return slot;
}

}  // namespace tuppence

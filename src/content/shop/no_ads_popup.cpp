/*
 * Builds the popup that offers to remove ads: a picture over a sunburst, three promises and two
 * buttons. NoAdsPopup goes on the root before the frame, because both buttons bind their clicks to
 * it. The buy button's label starts empty and is handed to the popup as priceText.
 */
#include "game/meta/shop/no_ads_popup.h"

#include "content/meta/flourishes.h"
#include "content/shop/shop_content.h"
#include "content/ui/kit.h"
#include "content/ui/popup_frame.h"

namespace tuppence {
namespace {

void AddPromise(SceneObject& list, std::string_view words) {
  const auto line = AddGroup(list, "Promise").Size(700, 72);
  AddImage(line, "Tick", "shop/owned").Size(66).Pin(Anchor::kLeft, 36, 0);
  AddText(line, "Words", words, TextLook::kBody.Sized(44).Aligned(Anchor::kLeft)).Inset(92, 0, 0, 0);
}

}  // namespace

void BuildNoAdsPopup(SceneObject& root) {
  auto& popup = root.Add<NoAdsPopup>();
  const PopupFrame frame = AddPopupFrame(popup, {.title = "No Ads", .size = {900, 1200}});

  const auto stage = AddGroup(frame.panel, "Stage").Size(420).At(0, 250);
  AddSunburst(stage, 480, Palette::kGold.WithAlpha(0.45f));
  AddImage(stage, "Picture", "shop/no_ads").Size(330);
  AddSparkles(stage, 4);

  // Three promises of 72 take 216 of the well's 300 before spacing; a fourth would bring that to
  // 288.
  const auto list =
      AddStack(AddWell(frame.panel, "Well").Size(780, 300).At(0, -160), "Promises", 14).Stretch();
  AddPromise(list, "No ads between levels");
  AddPromise(list, "No banner");
  AddPromise(list, "Keep your ad rewards");

  // The buttons mirror each other: 374 wide with centres 406 apart, they leave a gap of 32.
  AddButton(frame.panel, "NotNow", Plate::kBlue, "Not now")
      .Size(374, 160)
      .Pin(Anchor::kBottom, -203, 160)
      .OnClick(popup, &NoAdsPopup::OnNotNowClick);
  popup.priceText = AddButton(frame.panel, "BuyNoAds", Plate::kGreen, "")
                        .Size(374, 160)
                        .Pin(Anchor::kBottom, 203, 160)
                        .OnClick(popup, &NoAdsPopup::OnBuyClick)
                        .Inner<Text>();
}

}  // namespace tuppence

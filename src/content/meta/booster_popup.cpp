/*
 * Builds the popup that either presents a newly unlocked booster or offers a pack of them for
 * coins. Both forms are built into the same panel, each under a group of its own, and BoosterPopup
 * receives these groups as unlockedPanel and buyPanel. The title and the description are shared
 * and start without the text of a particular booster. The board, the flights and the buttons are
 * taken from the level while the popup is being built, so they must be set by then.
 */
#include "game/meta/boosters/booster_popup.h"

#include <fmt/core.h>

#include "content/meta/counters.h"
#include "content/meta/flourishes.h"
#include "content/meta/meta_content.h"
#include "content/meta/price_button.h"
#include "content/ui/popup_frame.h"
#include "content/ui/theme.h"
#include "game/meta/level/level.h"

namespace tuppence {
namespace {

// Shared by the two forms, as is the height of the button, so that both keep the same layout.
constexpr float kPictureY = 165;
constexpr float kButtonY = 146;

// Each entry names its BoosterType next to the text and the clip, so a new booster needs an entry
// here as well.
std::vector<BoosterPopup::VideoTutorialDefinition> Definitions() {
  return {{BoosterType::ExtraBuffer, "Adds one more slot for coins that have to wait.",
           "clips/extra_buffer.webp"},
          {BoosterType::DoubleHolder, "Brings in the next box, so you can fill two at once.",
           "clips/double_holder.webp"},
          {BoosterType::CoinPicker, "Pulls matching coins out from deep inside a pile.",
           "clips/coin_picker.webp"}};
}

void AddUnlockForm(BoosterPopup& popup, const PopupFrame& frame) {
  const auto form = AddGroup(frame.panel, "Unlocked").Stretch();
  popup.unlockedPanel = form;
  const auto screen =
      AddImage(form, "Screen", "ui/rounded").Tint(Palette::kInk).Size(624, 624).At(0, kPictureY);
  // Twelve units are left free on each side, so the clip plays at 600 x 600 inside a dark border.
  popup.videoPlayer = AddGroup(screen, "Clip").Stretch(12, 12).Add<VideoPlayer>();

  const auto seal = AddImage(screen, "Seal", "ui/circle").Tint(Palette::kGold).Size(200);
  seal.Pin(Anchor::kBottomRight, -6, 50);
  // Inset by 10 in a circle of 200, the blue face is 180 wide and the gold shows as a rim.
  AddImage(seal, "Face", "ui/circle").Tint(Palette::kBlue).Stretch(10, 10);
  popup.boosterIconUnlock = AddGroup(seal, "Icon").Size(150).Add<Image>();

  AddButton(form, "Claim", Plate::kGreen, "Claim")
      .Size(480, 150)
      .Pin(Anchor::kBottom, 0, kButtonY)
      .OnClick(popup, &BoosterPopup::OnClaimClick);
  // The heading hangs from the panel and not from the form, so hiding unlockedPanel does not hide
  // it; the popup has to switch it separately.
  popup.unlockTab =
      AddText(frame.panel, "UnlockTab", "New Booster!", TextLook::kDisplay.Colored(Palette::kGold))
          .Pin(Anchor::kTop, 0, 140);
}

void AddBuyForm(BoosterPopup& popup, const PopupFrame& frame) {
  const auto form = AddGroup(frame.panel, "Offer").Stretch();
  popup.buyPanel = form;
  // The size matters beyond layout: AddSparkles reads it to scatter its glints, so it must be set
  // before that call.
  const auto prize = AddGroup(form, "Prize").Size(460).At(0, kPictureY);
  // The rays are made first so that the disc, the icon and the count are drawn over them.
  AddSunburst(prize, 620, Palette::kGold.WithAlpha(0.42f));
  AddImage(prize, "Disc", "ui/circle").Tint(Palette::kBlue).Size(400);
  popup.boosterIconBuy = AddGroup(prize, "Icon").Size(310).Add<Image>();
  AddSparkles(prize, 4);
  // Formatted from kPackSize, so the figure shown follows the size of the pack.
  AddText(prize, "Count", fmt::format("x{}", BoosterPopup::kPackSize), TextLook::kDisplay.Sized(124))
      .Size(240, 160)
      .At(160, -160);

  const auto [buy, price] = AddPriceButton(form, "Buy", Plate::kGreen, "Buy", "icon/coin");
  buy.Size(560, 150).Pin(Anchor::kBottom, 0, kButtonY).OnClick(popup, &BoosterPopup::OnBuyClick);
  popup.costText = price;
}

}  // namespace

void BuildBoosterPopup(SceneObject& root, Level& level) {
  auto& popup = root.Add<BoosterPopup>();
  popup.board = level.board;
  popup.flights = level.flights;
  popup.buttons = level.boosters;
  popup.definitions = Definitions();
  const PopupFrame frame = AddPopupFrame(popup, {.title = "Booster", .size = {900, 1220}});
  frame.backdrop.Tint(kBlack.WithAlpha(0.85f));
  frame.panel.At(0, -40);
  // It goes into the screen's column and not into the panel, which puts it over the counter of the
  // HUD.
  AddMoneyBar(frame.column);
  popup.titleText = frame.title;
  popup.descriptionText = AddText(frame.panel, "Description", "", TextLook::kBody).Size(740, 140).At(0, -290);
  AddUnlockForm(popup, frame);
  AddBuyForm(popup, frame);
  AddCloseButton(frame).OnClick(popup, &BoosterPopup::OnCloseClick);
}

}  // namespace tuppence

/*
 * Builds the test store's purchase sheet, which slides up from the bottom edge over a dimmed
 * backdrop. StoreSheet goes on the root, receives the empty product and price texts, and takes the
 * clicks of both buttons.
 */
#include "services/store/store_sheet.h"

#include "content/sdk/system_screen.h"
#include "content/shop/shop_content.h"
#include "engine/tween/tween.h"

namespace tuppence {
namespace {

constexpr Vec2 kSheetSize{1032, 720};
constexpr float kMargin = 24;
constexpr float kRiseSeconds = 0.25f;
constexpr Color kNoticeColor = Rgb(0xDDF5E0);
constexpr Color kNoticeInk = Rgb(0x14561F);

}  // namespace

// Plain and white, as the device's own sheets are, so that it does not pass for a screen of the game.
void BuildStoreSheet(SceneObject& root) {
  using services::StoreSheet;
  auto& store = root.Add<StoreSheet>();
  const auto column = AddSystemScreen(root, Palette::kBackdrop.WithAlpha(0.7f)).second;
  const auto sheet = AddImage(column, "Sheet", "ui/rounded").Size(kSheetSize.x, kSheetSize.y);
  // Captures the sheet by value, because the tween still calls this after the function has
  // returned.
  const auto rise = [sheet](float y) { sheet.Pin(Anchor::kBottom, 0, y); };
  // Here y is the sheet's middle: -360 hides all 720 of it below the edge, and the tween ends at
  // 384, which leaves the margin of 24. Unscaled time keeps it rising while the game's clock is
  // slowed or stopped.
  rise(-kSheetSize.y / 2);
  Tweens::Value(root, -kSheetSize.y / 2, kSheetSize.y / 2 + kMargin, kRiseSeconds, rise).SetUnscaled();

  const TextLook plain = TextLook::kBody.Colored(Palette::kInk).Aligned(Anchor::kLeft);
  AddText(sheet, "Heading", "Test store", plain.Sized(40).Colored(Rgb(0x8A8FB0))).Size(920, 60).At(0, 296);
  AddFill(sheet, "Rule", Rgb(0xE4E6F2)).Pin(Anchor::kCenter, 0, 246).Size(kSheetSize.x, 3);
  AddImage(sheet, "AppIcon", "app/icon").Size(150).At(-385, 136);
  // Icon, product and price share a width of 920, spanning -460 to -310, -280 to 230 and 240 to
  // 460.
  store.productText = AddText(sheet, "Product", "", plain.Sized(52)).Size(510, 130).At(-25, 136);
  store.priceText =
      AddText(sheet, "Price", "", plain.Sized(56).Aligned(Anchor::kRight)).Size(220, 80).At(350, 136);

  const auto notice = AddImage(sheet, "Notice", "ui/rounded").Tint(kNoticeColor).Size(920, 160).At(0, -52);
  AddText(notice, "Words", "This is a pretend purchase.\nNo money is charged.",
          TextLook::kBody.Colored(kNoticeInk))
      .Stretch(30, 12);

  AddButton(sheet, "CancelPurchase", Plate::kBlue, "Cancel")
      .Size(444, 144)
      .At(-238, -248)
      .OnClick(store, &StoreSheet::Cancel);
  AddButton(sheet, "ConfirmPurchase", Plate::kGreen, "Confirm")
      .Size(444, 144)
      .At(238, -248)
      .OnClick(store, &StoreSheet::Confirm);
}

}  // namespace tuppence

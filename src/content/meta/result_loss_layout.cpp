/*
 * Lays out the losing side of the result popup: a card with a picture of what went wrong, the
 * reason, and buttons to pay on or give up, with a bundle offer below it. The code only builds the
 * parts and stores them in ResultPopup's fields; the pictures and the bundle start hidden, and
 * several texts empty. The four pictures share one stage, and the animator moves that stage
 * instead of the pictures.
 */
#include "content/meta/flourishes.h"
#include "content/meta/price_button.h"
#include "content/meta/result_layouts.h"
#include "content/ui/theme.h"
#include "game/meta/result/result_popup.h"

namespace tuppence {
namespace {

// Makes `cycles` full swings while t runs from 0 to 1.
float Wave(float t, float cycles) { return std::sin(2 * kPi * cycles * t); }
// Rises and falls in the first half of a loop, and rests in the second.
float Spell(float t) { return std::max(Wave(t, 1), 0.f); }

// The poses keep a reference to `stage`, so the animator must not outlive it. Spell is zero at the
// start of a loop and through its second half, so each loop ends at rest and restarts without a
// jump.
std::vector<AnimatorState> IllustrationStates(SceneObject& stage) {
  const auto loop = [](const char* flag, float seconds, std::function<void(float)> pose) {
    return AnimatorState{flag, flag, seconds, Ease::Linear, true, std::move(pose)};
  };
  return {
      {"Disabled", "Disabled", 0, Ease::Linear, false, [](float) {}},
      loop("Full", 2, [&stage](float t) { stage.SetLocalRotation(Euler(0, 0, 4 * Spell(t) * Wave(t, 5))); }),
      loop("Ice", 1.6f,
           [&stage](float t) {
             stage.SetLocalPosition({6 * Spell(t) * Wave(t, 16), 0, 0});
           }),
      loop("Shutter", 1.4f,
           [&stage](float t) {
             // Widens as it flattens: at t = 0.25 the stage is 1.05 wide and 0.92 high.
             stage.SetLocalScale({1 + 0.05f * Spell(t), 1 - 0.08f * Spell(t), 1});
           }),
      loop("Bomb", 0.7f, [&stage](float t) { stage.SetLocalScale(1 + 0.07f * Spell(t)); })};
}

void AddIllustrations(ResultPopup& popup, SceneObject& panel) {
  const auto well = AddWell(AddGroup(panel, "Picture").Size(720, 390), "Well").Inset(0, 16, 0, 0);
  const auto stage = AddGroup(well, "Stage");
  popup.keepPlayingNMM = AddImage(stage, "Full", "loss/full").Hidden();
  popup.keepPlayingIce = AddImage(stage, "Ice", "loss/ice").Hidden();
  popup.keepPlayingShutter = AddImage(stage, "Shutter", "loss/shutter").Hidden();
  popup.keepPlayingTnt = AddImage(stage, "Bomb", "loss/bomb").Hidden();
  popup.keepPlayingAnimator = stage.Add<Animator>(IllustrationStates(stage));
}

void AddBundle(ResultPopup& popup, SceneObject& parent) {
  const auto card = AddImage(parent, "Bundle", Plate::kOrangeRibbon.sprite).Size(900, 270).Blocking();
  const auto goods = AddImage(card, "Goods", "shop/hard_bundle").Size(310, 234).At(-262, 10);
  AddSparkles(goods, 3);
  AddText(card, "Title", "Hard Level Bundle", TextLook::kLabel.Sized(52).Outlined(Plate::kOrange.outline))
      .Size(510, 70)
      .At(160, 76);
  const auto buy = AddButton(card, "BuyBundle", Plate::kGreen, "").Size(340, 124).At(160, -32);
  // The label starts empty and is kept as costText, to be given the price.
  popup.costText = buy.OnClick(popup, &ResultPopup::OnBuyClick).Inner<Text>();
  popup.hardLevelBundle = card.Hidden();
}

}  // namespace

void AddLossLayout(ResultPopup& popup) {
  // insideBgr must be set before this runs, as it is dereferenced here.
  const auto area = AddStack(*popup.insideBgr, "Loss", 18).Hidden();
  area->fitsContent = true;
  popup.failArea = area;

  const auto [panel, title] = AddResultPanel(area, "Card", Plate::kRedRibbon);
  popup.failTitleText = title;
  AddIllustrations(popup, panel);
  popup.failReasonText = AddText(panel, "Reason", "", TextLook::kBody).Size(740, 200);
  // No price is passed, so the tag starts blank; keepPlayingPriceText is there to fill it.
  const auto [keepPlaying, price] =
      AddPriceButton(panel, "KeepPlaying", Plate::kGreen, "Keep Playing", "icon/coin");
  popup.keepPlayingButton = keepPlaying.OnClick(popup, &ResultPopup::OnKeepPlayingClick);
  popup.keepPlayingPriceText = price;
  // Giving up runs the same handler as Collect in the win layout.
  AddButton(panel, "GiveUp", Plate::kBlue, "Give Up", "icon/heart_broken")
      .Size(420, 132)
      .OnClick(popup, &ResultPopup::OnRestartClick);
  AddBundle(popup, area);
}

}  // namespace tuppence

/*
 * Handles the losing side of the result screen. The reason string picks one Loss from a table,
 * which supplies the texts, the picture, the price and the repair. ShowLoss fills the screen from
 * it and records the life as owed; after that the player either gives up, which charges the life
 * and leaves, or pays to keep playing, which repairs the board, forgives the life and resumes. On
 * a hard level a bundle is offered besides.
 */
#include <fmt/core.h>

#include "game/board/board.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/foundation/sounds.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/life.h"
#include "game/meta/lives/life_charge.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/shop/iap_popup.h"
#include "game/shop/shop_controller.h"

namespace tuppence {
namespace {

constexpr std::string_view kBundleOfferId = "hard_level_bundle";

// How a kind of loss is explained, and what keep playing asks and does for it.
struct Loss {
  std::string_view analyticsName;
  Handle<SceneObject> ResultPopup::*illustration;
  std::string_view animatorFlag;
  std::string_view explanation;
  // A function and not a number, so the price is read from the remote config when the loss is
  // shown, while the table itself can stay constexpr.
  int (*price)();
  void (*repair)(ResultPopup&);
  // Whether play could go on after the repair. The coins in the bin, which go back, are on top of their
  // piles already in the board's reckoning.
  bool (*helps)(Board&);
};

bool LeavesAMove(Board& board) { return board.NoteBlockerUnlessMoveLeft(); }

// Uses the extra holder booster twice for one payment, then makes the booster unavailable.
void AddTwoHolders(ResultPopup& popup) {
  popup.board->UseBoosterExtraBuffer();
  popup.board->UseBoosterExtraBuffer();
  popup.extraHolder->SetAvailable(false);
}

constexpr Loss kOutOfSpace{"buffer_full",
                           &ResultPopup::keepPlayingNMM,
                           "Full",
                           "You are out of space! Fill coin holder with correct coins and continue playing.",
                           MoskRemoteConfig::keepPlayingPrice,
                           AddTwoHolders,
                           LeavesAMove};
// The checks run in order: LeavesAMove is asked only when breaking the ice would free no pile. The
// shutter entry below works the same way.
constexpr Loss kFrozen{"frozen_coins",
                       &ResultPopup::keepPlayingIce,
                       "Ice",
                       "Coins stuck in ice! Break the ice by collecting any 3 coin piles.",
                       MoskRemoteConfig::keepPlayingPrice,
                       [](ResultPopup& popup) { popup.board->BreakRemainingIce(); },
                       [](Board& board) { return board.CanBreakingIceFreeAPile() || LeavesAMove(board); }};
constexpr Loss kShut{"shutter_coins",
                     &ResultPopup::keepPlayingShutter,
                     "Shutter",
                     "Shutter is closed! Shutter opens or closes with each move, plan accordingly.",
                     MoskRemoteConfig::keepPlayingPrice,
                     [](ResultPopup& popup) { popup.board->RemoveRemainingShutter(); },
                     [](Board& board) { return board.CanRemovingShuttersFreeAPile() || LeavesAMove(board); }};
// Has its own price and an empty repair: after payment, OnKeepPlayingClick goes straight on to
// forgiving the loss and resuming the board.
constexpr Loss kBlownUp{"tnt",
                        &ResultPopup::keepPlayingTnt,
                        "Bomb",
                        "The bomb exploded! Collect the bomb coins before the bomb explodes.",
                        MoskRemoteConfig::keepPlayingPriceTNT,
                        [](ResultPopup&) {},
                        LeavesAMove};

// A board stuck on hidden coins is told that it is out of space, so it is sold the same repair.
const Loss& LossFor(std::string_view reason) {
  if (reason == "Ice") return kFrozen;
  if (reason == "Shutter" || reason == "ShutterAlt") return kShut;
  // Any reason not named here, a new one included, is treated as out of space.
  return reason == "Tnt" ? kBlownUp : kOutOfSpace;
}

}  // namespace

void ResultPopup::ShowLoss(std::string_view reason) {
  const Loss& loss = LossFor(reason);
  // Kept as a string of its own because the view need not outlive this call, and
  // OnKeepPlayingClick looks the loss up again much later.
  reason_ = reason;
  // Stored so that the sum taken on the click is the one on the button, even if the config has
  // changed in between.
  keepPlayingPrice_ = loss.price();
  MoskAnalytics::LevelEnd(false, reason);

  failArea->SetActive(true);
  failTitleText->SetText(fmt::format("Level {} Failed", Level::selectedIndex()));
  (this->*loss.illustration)->SetActive(true);
  keepPlayingAnimator->SetBool(loss.animatorFlag, true);
  failReasonText->SetText(loss.explanation);
  keepPlayingPriceText->SetText(std::to_string(keepPlayingPrice_));
  // The button's active state is also the rule that OnKeepPlayingClick checks, so a repair that
  // would not help cannot be bought.
  keepPlayingButton->SetActive(loss.helps(*board));

  LifeCharge::OweForLoss();
  // The badge serves as the test for a hard level, so it has to be set before this runs.
  if (hardBadge->activeSelf()) ShowBundle();
}

void ResultPopup::ShowBundle() {
  hardLevelBundle->SetActive(true);
  costText->SetText(ShopController::PriceText(kBundleOfferId));
  // The event reports attempts on other offers and failed ones too, hence both tests: only a
  // successful purchase of this bundle hides it.
  const auto hideOnceBought = [this](const ShopOfferConfig& offer, const ShopItems&, bool result) {
    if (result && offer.offerID == kBundleOfferId) hardLevelBundle->SetActive(false);
  };
  ShopController::PurchaseAttemptEvent().Subscribe(*this, hideOnceBought);
  MoskAnalytics::Event("hard_bundle_shown", {{"level", Level::selectedIndex()}});
}

void ResultPopup::GiveUp() {
  // Comes first, so that isHiding() turns away a second click before it can charge another life.
  BeginHiding();
  // The result is ignored: unlike a restart, giving up with no life left to charge simply leaves.
  LifeCharge::ChargeForLeaving(*life);
  MoskAnalytics::LevelEnd(false, "give_up");
  level->Leave();
}

void ResultPopup::OnKeepPlayingClick() {
  if (isHiding() || !keepPlayingButton->activeSelf()) return;
  const Loss& loss = LossFor(reason_);
  Sounds::Play(SoundType::Button);
  // Taken before the coins are spent, so the event carries the balance before payment and is also
  // sent for players who turn out not to have enough.
  mosk::MoskParams parameters = MoskAnalytics::LevelAndCoins();
  parameters.Set("reason", std::string(loss.analyticsName));
  MoskAnalytics::Event("keep_playing", std::move(parameters));
  // Without enough coins nothing has changed yet: the loss is still owed, and the popup stays open
  // behind the shop for another try.
  if (!SpendCoins(keepPlayingPrice_)) return IAPPopup::Show("keep_playing_purchase");

  // The repair comes before ResumeAfterLoss, so that play resumes on a board that has already been
  // mended.
  loss.repair(*this);
  LifeCharge::ForgiveLoss();
  board->ResumeAfterLoss();
  Close({.linger = 0.1f});
}

void ResultPopup::OnBuyClick() {
  Sounds::Play(SoundType::Button);
  // Only starts the purchase. Its outcome arrives through the event that ShowBundle subscribed to,
  // which then hides the bundle.
  ShopController::TryGettingOffer(kBundleOfferId, "ResultPopup");
}

}  // namespace tuppence

#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/animator.h"
#include "engine/ui/text.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/feature.h"
#include "game/widgets/popup.h"

namespace tuppence {

class Board;
class Booster;
class FeatureProgress;
class Level;
class Life;
class MoneyBar;
class RewardDial;
class RewardedOffer;
class RewardFlights;

// The screen that ends every level. A win is recorded and rewarded; after a loss the player pays to keep
// playing, or gives up.
class ResultPopup final : public Popup {
 public:
  static inline Handle<ResultPopup> ActivePopup;

  // `reason` is "success", or the name of the CoinType that lost the level. The board decides each outcome
  // once, so a result never replaces another.
  static void Show(bool success, int timeSpent, std::string_view reason);
  static bool isOpen() { return ActivePopup && !ActivePopup->isHiding(); }
  // The last result was a win. It holds until the next level has been announced.
  static bool isLastLevelSuccess();
  static void SetLastLevelSuccess(bool success);

  // Collects after a win, and gives up after a loss.
  void OnRestartClick();

  // The game scene that it ends.
  Handle<Level> level;            // which it leaves
  Handle<Board> board;            // which keep playing repairs
  Handle<RewardFlights> flights;  // which pay the reward out
  std::vector<Feature> features;  // which a win brings closer
  Handle<Booster> extraHolder;    // whose holders keep playing may use up
  Handle<SceneObject> hardBadge;  // shown on a hard level, whose loss is offered a bundle

  // A win (result_popup_win.cpp)
  void LateUpdate() override;
  void OnAdButtonClick();

  Handle<SceneObject> successArea;
  Handle<Text> successTitleText;
  Handle<Text> normalRewardText;
  Handle<FeatureProgress> newFeatureArea;
  Handle<RewardDial> rewardedBar;
  Handle<SceneObject> claimButton;
  Handle<SceneObject> rewardedButton;
  Handle<Text> adRewardText;
  Handle<RewardedOffer> advert;
  Handle<MoneyBar> money;

  // A loss (result_popup_loss.cpp)
  void OnKeepPlayingClick();
  void OnBuyClick();

  Handle<SceneObject> failArea;
  Handle<Text> failTitleText;
  Handle<Text> failReasonText;
  Handle<SceneObject> keepPlayingNMM;  // the illustrations: out of space, ice, shutter, bomb
  Handle<SceneObject> keepPlayingIce;
  Handle<SceneObject> keepPlayingShutter;
  Handle<SceneObject> keepPlayingTnt;
  Handle<Animator> keepPlayingAnimator;   // with the flags "Full", "Ice", "Shutter" and "Bomb"
  Handle<SceneObject> keepPlayingButton;  // shown only when what it buys lets play go on
  Handle<Text> keepPlayingPriceText;
  Handle<SceneObject> hardLevelBundle;
  Handle<Text> costText;  // the bundle's
  Handle<Life> life;

 private:
  void ShowWin(std::string_view reason);
  void Collect();
  void PayOut(std::vector<Debt> debts, const SceneObject& from);
  int multipliedReward() const;

  void ShowLoss(std::string_view reason);
  void ShowBundle();
  void GiveUp();

  bool success_ = false;
  int reward_ = 0;  // as shown, before any advert
  std::optional<Debt> rewardOwed_;
  std::string reason_;
  int keepPlayingPrice_ = 0;
};

}  // namespace tuppence

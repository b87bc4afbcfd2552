/*
 * Handles the winning side of the result screen. ShowWin records the win, moves on to the next
 * level and books the reward as a Debt before the player chooses anything. Collect pays that debt
 * alone, while a watched advert adds a second one for what the dial's factor brings on top. Both
 * go through PayOut, which flies the coins to the money bar and then leaves the level.
 */
#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/foundation/sounds.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_save_data.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/level/level.h"
#include "game/meta/level/reward_flights.h"
#include "game/meta/level/rewarded_offer.h"
#include "game/meta/lives/life_charge.h"
#include "game/meta/result/feature_progress.h"
#include "game/meta/result/new_feature_popup.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"

namespace tuppence {
namespace {

constexpr int kFirstLevelWithDial = 10;
constexpr double kPayOutSeconds = 1.5;

void RecordWin() {
  LifeCharge::ClearForWin();
  const int levelId = Global<LevelContext>().selectedLevelIdJson;
  LevelSaveData::AddPlayedLevelID(levelId);
  // The sum saturates, so the loop index stays at the largest int instead of overflowing.
  if (LevelManager::isLoopLevel())
    LevelSaveData::SetLoopLevelIndex(SaturatingSum(LevelSaveData::loopLevelIndex(), 1));
  LevelManager::RemoveNotPlayedLevel(levelId);
  NewFeaturePopup::SetNewFeatureShowed(false);
}

}  // namespace

void ResultPopup::ShowWin(std::string_view reason) {
  // Read before NextLevel() runs, so that the title, the feature bar and the dial's level test all
  // speak of the level just won.
  const int wonLevel = Level::selectedIndex();
  RecordWin();
  MoskAnalytics::LevelEnd(true, reason);
  Level::NextLevel();
  LevelSaveData::SetPlayerContinueCompleted(true);

  successArea->SetActive(true);
  successTitleText->SetText(fmt::format("Level {} Complete!", wonLevel));
  reward_ = MoskRemoteConfig::coinPerLevel();
  rewardOwed_ = Debt::Incur(Goods::Coins, reward_);  // however the player leaves this screen
  normalRewardText->SetText(std::to_string(reward_));
  newFeatureArea->Advance(features, wonLevel);
  rewardedBar->object().SetActive(wonLevel >= kFirstLevelWithDial);
  rewardedButton->SetActive(wonLevel >= kFirstLevelWithDial);
  rewardedBar->StartSwinging();
  advert->Open();
}

// With a reward of 40 and the arrow on 2.5 this is 100. OnAdButtonClick then owes 60 on top of the
// 40 already booked.
int ResultPopup::multipliedReward() const { return Saturated(double{rewardedBar->rewardFactor()} * reward_); }

// Late, so that the figure is that of the arrow as it is drawn.
void ResultPopup::LateUpdate() {
  if (success_) adRewardText->SetText(std::to_string(multipliedReward()));
}

void ResultPopup::Collect() {
  rewardedBar->Stop();
  advert->Withdraw();
  PayOut({*rewardOwed_}, *claimButton);
}

void ResultPopup::OnAdButtonClick() {
  if (isHiding()) return;
  Sounds::Play(SoundType::Button);
  // Stopped before the advert starts, so the factor paid afterwards is the one the player saw when
  // clicking.
  rewardedBar->Stop();
  advert->Watch("level_end_slider", [this](bool earned) {
    if (earned) {
      PayOut({*rewardOwed_, Debt::Incur(Goods::Coins, multipliedReward() - reward_)}, *rewardedButton);
    } else {
      // No reward was earned: the popup stays open, the dial moves again, and the plain reward can
      // still be collected.
      rewardedBar->StartSwinging();
    }
  });
}

void ResultPopup::PayOut(std::vector<Debt> debts, const SceneObject& from) {
  // From here isHiding() holds, which keeps both buttons from paying out a second time.
  BeginHiding();
  flights->Shower({.debts = std::move(debts),
                   .coinCount = 10,
                   .interval = 0.06f,
                   .from = from.position(),
                   .scatter = 113,
                   .to = money->iconRect->position(),
                   .onLanding = [bar = money] { bar->MoneyAdded(); }});
  // Ten coins 0.06 s apart have all set off after 0.54 s, which leaves the last one nearly a
  // second to land before the scene goes.
  CallAfter(*this, kPayOutSeconds, [this] { level->Leave(); });
}

}  // namespace tuppence

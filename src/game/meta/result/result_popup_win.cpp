#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/foundation/sounds.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_save_data.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/level/level.h"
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
  if (LevelManager::isLoopLevel())
    LevelSaveData::SetLoopLevelIndex(SaturatingSum(LevelSaveData::loopLevelIndex(), 1));
  LevelManager::RemoveNotPlayedLevel(levelId);
  NewFeaturePopup::SetNewFeatureShowed(false);
}

}  // namespace

void ResultPopup::ShowWin(std::string_view reason) {
  const int wonLevel = Level::selectedIndex();
  RecordWin();
  Level::Instance->ReportEnd(true, reason);
  Level::NextLevel();
  LevelSaveData::SetPlayerContinueCompleted(true);

  successArea->SetActive(true);
  successTitleText->SetText(fmt::format("Level {} Complete!", wonLevel));
  normalRewardText->SetText(std::to_string(MoskRemoteConfig::coinPerLevel()));
  newFeatureArea->Advance(Level::Instance->features, wonLevel);
  rewardedBar->object().SetActive(wonLevel >= kFirstLevelWithDial);
  rewardedButton->SetActive(wonLevel >= kFirstLevelWithDial);
  rewardedBar->StartSwinging();
  advert->Open();
  Sounds::Play(SoundType::LevelComplete);
}

int ResultPopup::multipliedReward() const {
  return Saturated(double{rewardedBar->rewardFactor()} * MoskRemoteConfig::coinPerLevel());
}

// Late, so that the figure is that of the arrow as it is drawn.
void ResultPopup::LateUpdate() {
  if (success_) adRewardText->SetText(std::to_string(multipliedReward()));
}

void ResultPopup::Collect() {
  rewardedBar->Stop();
  advert->Withdraw();
  PayOut(MoskRemoteConfig::coinPerLevel(), *claimButton);
}

void ResultPopup::OnAdButtonClick() {
  if (isHiding()) return;
  Sounds::Play(SoundType::Button);
  rewardedBar->Stop();
  advert->Watch("level_end_slider", [this](bool earned) {
    if (earned) {
      PayOut(multipliedReward(), *rewardedButton);
    } else {
      rewardedBar->StartSwinging();
    }
  });
}

void ResultPopup::PayOut(int amount, const SceneObject& from) {
  BeginHiding();
  Level::Instance->flights->Shower({.amount = amount,
                                    .coinCount = 10,
                                    .interval = 0.06f,
                                    .from = from.position(),
                                    .scatter = 113,
                                    .to = money->iconRect->position(),
                                    .onLanding = [bar = money] { bar->MoneyAdded(); }});
  CallAfter(*this, kPayOutSeconds, [] { Level::Instance->Leave(); });
}

}  // namespace tuppence

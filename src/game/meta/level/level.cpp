#include "game/meta/level/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/saturating.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/board/links/physics_solver.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_analytics.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_override.h"
#include "game/levels/level_save_data.h"
#include "game/meta/ads/ads_controller.h"
#include "game/meta/hud/money_bar.h"
#include "game/meta/level/hard_level_popup.h"
#include "game/meta/level/server_clock.h"
#include "game/meta/lives/life.h"
#include "game/meta/lives/life_charge.h"
#include "game/meta/lives/ool_popup.h"
#include "game/meta/result/new_feature_popup.h"
#include "game/meta/result/result_popup.h"
#include "game/widgets/pause.h"
#include "game/widgets/scene_transition.h"
#include "toolkit/extensions/time_extensions.h"

namespace tuppence {
namespace {

constexpr int kFrameRate = 60;
constexpr float kBadgeSeconds = 0.8f;
constexpr double kSecondsBeforePreparing = 0.25;

LevelData CurrentLevel() {
  const auto& imposed = Global<LevelOverride>().level;
  return imposed ? *imposed : LevelManager::Instance->ChooseLevel(Level::selectedIndex());
}

}  // namespace

void Level::SetSelectedIndex(int index) {
  LevelContext::SetSelectedIndex(index);
  Global<LevelOverride>().level.reset();
}

void Level::NextLevel() {
  SetSelectedIndex(SaturatingSum(selectedIndex(), 1));
  if (const auto id = CurrentLevel().levelId) LevelSaveData::SetPlayerContinueLevelIndex(*id);
}

RopeBody& Level::AddPhysicsRope() { return PhysicsSolver::AddPhysicsRope(); }
RopeBody& Level::AddPhysicsChain() { return PhysicsSolver::AddPhysicsChain(); }

std::int64_t Level::GetServerTimeAsLong() { return ServerClock::serverTime(); }
std::int64_t Level::GetLocalTimeAsLong() { return TimeExtensions::TotalSeconds(Time::utcNow()); }

void Level::Awake() {
  Global<Screen>().targetFrameRate = kFrameRate;
  Instance = this;
  CurrentGame::ApplySwitches();
  Global<Application>().PauseChanged.Subscribe(*this, [](bool paused) {
    if (paused) Debt::PayAll();
  });
}

void Level::Start() {
  Debt::PayAll();
  money->ShowBalance();
  CurrentGame::SetLives(CurrentGame::lives());  // stores them clamped
  LifeCharge::ChargeForLevelLeftBefore();

  const LevelData level = CurrentLevel();
  LevelContext& context = Global<LevelContext>();
  context.selectedLevelIdJson = level.levelId.value_or(context.selectedLevelIdJson);
  context.timeStamp = std::to_string(GetLocalTimeAsLong());
  MoskAnalytics::LevelStart(selectedIndex(), context.selectedLevelIdJson, context.timeStamp);
  ResultPopup::SetLastLevelSuccess(false);  // only now: those who hear of the start look at it

  levelText->SetText(fmt::format("Level {}", selectedIndex()));
  board->Init(level, *this);
  ShowFeaturePopup();
  context.levelStartTime = -1;
  TutorialProgress::SetStep(0);
  StartRoutine(PrepareScreens());
}

// The pages of what play opens later, whose loading would otherwise hold up the frame that opens it: the
// effects that the first taps set off and that the shop's cards wear, then the shop, a tap away and the
// largest, with the pattern of its sky, and the feature that the next level shows as it starts. Not before
// the board has settled on the screen, whose first frames carry the start and the scene load; and the
// renderer takes them one at a time. The result screens wait until the board knows its end, so that a level
// that is still being played holds no more than it may need.
Routine Level::PrepareScreens() {
  co_await WaitForSecondsRealtime(kSecondsBeforePreparing);
  Sprite::Prepare("fx");
  Sprite::Prepare("shop");
  Sprite::Prepare("sky");
  if (std::ranges::find(features, SaturatingSum(selectedIndex(), 1), &Feature::levelToUnlock) !=
      features.end())
    PrepareFeatureScreen();
  StartRoutine(PrepareResults());
}

// A loss can be repaired and played on to a win, so each screen is asked for when its own end is certain.
Routine Level::PrepareResults() {
  bool won = false;
  bool lost = false;
  while (!won || !lost) {
    if (board->isOutcomeCertain()) {
      const bool wins = board->isWinCertain();
      if (!std::exchange(wins ? won : lost, true)) wins ? PrepareWinScreen() : PrepareLossScreen();
    }
    co_await NextFrame();
  }
}

void Level::PrepareFeatureScreen() { Sprite::Prepare("feature"); }

// The win's screen shows the icon of the next feature, which lies on a page of another folder.
void Level::PrepareWinScreen() {
  Sprite::Prepare("result");
  if (!Instance) return;
  if (const Feature* next = NextFeature(Instance->features, selectedIndex())) next->icon.Prepare();
}

void Level::PrepareLossScreen() { Sprite::Prepare("loss"); }

void Level::OnDestroy() { Debt::PayAll(); }

void Level::SetLastLifeSpentTime() { clock->AskSoon(Life::SetLastLifeSpentTime); }

void Level::Leave(float delay) {
  leaving_ = true;
  PausePlay(*this);
  SceneTransition::Reload(delay);
}

void Level::ShowFeaturePopup() {
  const auto feature = std::ranges::find(features, selectedIndex(), &Feature::levelToUnlock);
  if (feature != features.end()) NewFeaturePopup::Show(*feature);
}

void Level::ShowNoAdsPopup() { AdsController::Instance->ShowNoAdsPopup(); }

// No refill here, even with no stamp stored: that only means the time was not known when the life went, as
// when the time service cannot be reached. The lives widget stamps the wait as soon as it is.
void Level::OnOutOfLives() { OOLPopup::Show(); }

void Level::AnnounceHardLevel() {
  HardLevelPopup::Show();
  hardRect->SetActive(true);
  Tweens::Scale(*hardRect, 1, kBadgeSeconds).SetEase(Ease::OutBack);
}

void Level::ShowResult(bool success, int timeSpent, std::string_view reason) {
  if (!leaving_) ResultPopup::Show(success, timeSpent, reason);
}

}  // namespace tuppence

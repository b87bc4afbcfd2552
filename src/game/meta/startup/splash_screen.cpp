#include "game/meta/startup/splash_screen.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/state_rehearsal.h"
#include "engine/scene/scenes.h"
#include "engine/tween/motion.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

constexpr float kCoveredSeconds = 0.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kSwellScale = 1.03f;
constexpr float kSwellSeconds = 2;
constexpr float kShownSeconds = 1;  // before the wait for the first check
constexpr int kChecks = 5;
constexpr float kCheckSeconds = 1;

}  // namespace

Routine SplashScreen::Run() {
  // The board's first frames would otherwise each wait for the driver to build the states they meet.
  Global<RehearsalRequest>().asked = true;
  co_await WaitForSeconds(kCoveredSeconds);
  Tweens::Fade(*fadeScreen, 0, kFadeSeconds).SetEase(Ease::Linear);
  Tweens::Scale(*splashImage, kSwellScale, kSwellSeconds).SetEase(Ease::Linear);
  co_await WaitForSeconds(kShownSeconds);
  co_await WaitForRemoteConfig();
  Scenes::Load("Game");
}

Routine SplashScreen::WaitForRemoteConfig() {
  for (int waitCounter = 0; waitCounter < kChecks; ++waitCounter) {
    co_await WaitForSeconds(kCheckSeconds);
    if (mosk::MoskCore::remoteConfigManager().IsInitalized()) co_return;
  }
  Log::Error("REMOTE CONFIG NOT INITIALIZED!");
}

}  // namespace tuppence

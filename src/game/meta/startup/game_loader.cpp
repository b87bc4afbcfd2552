/*
 * Loads the game scene in the background while the logo animates, and lets it activate only when
 * the splash is over. Run poses the logo each frame, then waits for remote configuration or the
 * timeout, whichever comes first. Both ways out go through ActivateScene.
 */
#include "game/meta/startup/game_loader.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/state_rehearsal.h"
#include "sdk/core/mosk_core.h"

namespace tuppence {
namespace {

using mosk::MoskCore;

constexpr int kGameSceneIndex = 1;
constexpr float kTimeoutSeconds = 5;  // the splash included

}  // namespace

void GameLoader::Start() {
  // Initialization may already be finished, so the state is asked for first and the event is used
  // only if it is still to come.
  remoteInitialized_ = MoskCore::Instance->IsModuleFinalized(mosk::MoskModuleKey::RemoteConfigManager);
  if (!remoteInitialized_) {
    MoskCore::remoteConfigManager().Initialized.Subscribe(*this, [this] { remoteInitialized_ = true; });
  }
  sceneLoadOp_ = Scenes::Load(kGameSceneIndex);
  // Without this the scene could take over as soon as it is loaded, cutting the splash short.
  sceneLoadOp_->allowActivation = false;
  // The board's first frames would otherwise each wait for the driver to build the states they meet.
  Global<RehearsalRequest>().asked = true;
  StartRoutine(Run());
}

Routine GameLoader::Run() {
  Log::Info("[SPLASH] Starting splash animation.");
  float elapsed = 0;
  for (; elapsed < splashDuration; elapsed += Time::delta()) {
    PoseLogo(elapsed / splashDuration);
    co_await NextFrame();
  }
  Log::Info("[SPLASH] Splash ended.");
  if (remoteInitialized_) {
    Log::Info("[SPLASH] Remote initialized while splash is running.");
    co_return ActivateScene();
  }

  Log::Info("[SPLASH] Waiting for {} more seconds.", kTimeoutSeconds - elapsed);
  // The count carries on from the splash: with the default 2 seconds, about 3 remain. A splash of
  // 5 seconds or more leaves no wait.
  for (; !remoteInitialized_ && elapsed < kTimeoutSeconds; elapsed += Time::delta()) co_await NextFrame();
  if (remoteInitialized_) {
    Log::Info("[SPLASH] Remote conf initialized bypassing timeout.");
  } else {
    Log::Info("[SPLASH] Remote config timeout. Scene loading");
    MoskCore::analyticsManager().LogEvent("RemoteConfigTimedOut");
  }
  ActivateScene();
}

void GameLoader::PoseLogo(float t) {
  logo->color.a = alphaCurve(t);
  // With the default amount of 0.2, a curve value of 1 gives a scale of 1.2.
  logo->object().SetLocalScale(1 + scaleCurve(t) * scaleAmount);
}

void GameLoader::ActivateScene() {
  Log::Info("[SPLASH] Activating scene");
  sceneLoadOp_->allowActivation = true;
}

}  // namespace tuppence

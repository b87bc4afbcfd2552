#include "game/meta/lives/restart.h"

#include "engine/audio/haptics.h"
#include "game/board/board.h"
#include "game/foundation/current_game.h"
#include "game/foundation/mosk_analytics.h"
#include "game/foundation/sounds.h"
#include "game/meta/level/level.h"
#include "game/meta/lives/life.h"
#include "game/meta/lives/life_charge.h"
#include "game/meta/lives/ool_popup.h"

namespace tuppence {
namespace {

constexpr float kReloadDelay = 0.3f;

}  // namespace

void Restart::RestartButtonClicked() {
  // Once the level's end is certain, the result screen settles what it costs: a restart then would charge a
  // life and could throw a win away.
  if (!CurrentGame::movedOnceOnCurrentLevel() || board->isOutcomeCertain()) return;
  Sounds::Play(SoundType::Button);
  Haptics::Vibrate(Vibration::Medium);
  MoskAnalytics::LevelEnd(false, "restart");
  if (!LifeCharge::ChargeForLeaving(*life)) OOLPopup::Show();  // it goes with the scene
  level->Leave(kReloadDelay);
}

}  // namespace tuppence

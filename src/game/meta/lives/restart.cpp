#include "game/meta/lives/restart.h"

#include "engine/audio/haptics.h"
#include "game/board/board.h"
#include "game/foundation/current_game.h"
#include "game/foundation/sounds.h"
#include "game/meta/level/level.h"
#include "game/meta/level/server_clock.h"
#include "game/meta/lives/life.h"
#include "game/meta/lives/ool_popup.h"

namespace tuppence {
namespace {

constexpr float kReloadDelay = 0.3f;

void ChargeLife(Life& widget) {
  if (CurrentGame::infiniteLives() > 0) return;
  if (CurrentGame::lives() <= 0) return OOLPopup::Show();
  widget.Spend();
  if (Life::lastLifeSpentTime() == 0) Life::SetLastLifeSpentTime(ServerClock::now());
}

}  // namespace

void Restart::RestartButtonClicked() {
  Level& level = *Level::Instance;
  // Once the level's end is certain, the result screen settles what it costs: a restart then would charge a
  // life and could throw a win away.
  if (!CurrentGame::movedOnceOnCurrentLevel() || level.board->isOutcomeCertain()) return;
  CurrentGame::SetMovedOnceOnCurrentLevel(false);
  Sounds::Play(SoundType::Button);
  Haptics::Vibrate(Vibration::Medium);
  level.ReportEnd(false, "restart");
  ChargeLife(*level.life);
  level.Leave(kReloadDelay);
}

}  // namespace tuppence

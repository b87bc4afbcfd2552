#include "game/meta/level/hard_level_popup.h"

#include "engine/core/time.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

void HardLevelPopup::Show() {
  auto& popup = Create<HardLevelPopup>("HardLevelPopup");
  activePopup = popup;
  Sounds::Play(SoundType::DeepWhoosh);
  popup.Open();
  popup.StartRoutine(popup.CloseOnceSeen());
}

// An interstitial comes at the same moment as this notice, and must not use up its time.
Routine HardLevelPopup::CloseOnceSeen() {
  for (float seen = 0; seen < kNoticeSeconds;) {
    co_await NextFrame();
    if (!isCovered()) seen += Time::delta();
  }
  Close();
}

}  // namespace tuppence

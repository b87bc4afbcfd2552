#include "game/meta/level/hard_level_popup.h"

#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

constexpr double kNoticeSeconds = 2;

}  // namespace

void HardLevelPopup::Show() {
  auto& popup = Create<HardLevelPopup>("HardLevelPopup");
  activePopup = popup;
  Sounds::Play(SoundType::DeepWhoosh);
  popup.Open();
  CallAfter(popup, kNoticeSeconds, [&popup] { popup.Close(); });
}

}  // namespace tuppence

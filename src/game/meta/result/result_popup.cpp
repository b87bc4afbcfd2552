#include "game/meta/result/result_popup.h"

#include "engine/core/global.h"
#include "game/foundation/sounds.h"

namespace tuppence {
namespace {

struct LastResult {
  bool success = false;
};

}  // namespace

bool ResultPopup::isLastLevelSuccess() { return Global<LastResult>().success; }
void ResultPopup::SetLastLevelSuccess(bool success) { Global<LastResult>().success = success; }

void ResultPopup::Show(bool success, int /*timeSpent*/, std::string_view reason) {
  auto& popup = Create<ResultPopup>("ResultPopup");
  ActivePopup = popup;
  popup.success_ = success;
  SetLastLevelSuccess(success);
  if (success) {
    popup.ShowWin(reason);
  } else {
    popup.ShowLoss(reason);
  }
  // Over a shop, say, that the player opened while the outcome was on its way: that comes first.
  popup.OpenInTurn([success] { Sounds::Play(success ? SoundType::LevelComplete : SoundType::LevelFail); });
}

void ResultPopup::OnRestartClick() {
  if (isHiding()) return;
  Sounds::Play(SoundType::Button);
  if (success_) {
    Collect();
  } else {
    GiveUp();
  }
}

}  // namespace tuppence

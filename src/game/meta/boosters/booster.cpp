/*
 * Keeps one booster button in step with the level, the stock and the board, and turns a click into
 * the right action. Every change of state ends in UpdateButton, which redraws from the current
 * values, so callers need not say what changed. A click either cancels an armed coin picker, opens
 * the popup that sells a pack, arms the picker or spends one booster.
 */
#include "game/meta/boosters/booster.h"

#include <fmt/core.h>

#include "engine/tween/motion.h"
#include "game/board/board.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/level.h"
#include "game/widgets/pause.h"

namespace tuppence {
namespace {

constexpr std::size_t kMostHolders = 7;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.15f;

void Pulse(SceneObject& icon) {
  Sequence(icon)
      .Append(Tweens::Scale(icon, kPulseScale, kPulseSeconds).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(icon, 1, kPulseSeconds).SetEase(Ease::InSine));
}

}  // namespace

void Booster::Awake() {
  CurrentGame::events().BoosterCountChanged.Subscribe(*this, [this](BoosterType changed) {
    if (changed == type) RefreshWithPulse();
  });
}

void Booster::Start() {
  Refresh();
  // Offered only on the unlocking level itself, and again at each start there until the claim is
  // marked as done.
  if (Level::selectedIndex() == unlockLevel && !BoosterKind::Of(type).isClaimed())
    BoosterPopup::ShowFirstClaim(type);
}

bool Booster::isUsable() const {
  const bool rowIsFull = board->bufferBoard->cells.size() >= kMostHolders;
  // Only the extra buffer depends on the row: with seven cells there it cannot be used, while the
  // other kinds ignore this limit.
  return available_ && !(type == BoosterType::ExtraBuffer && rowIsFull);
}

void Booster::Refresh() { UpdateButton(true); }
void Booster::RefreshWithPulse() { UpdateButton(false); }

void Booster::UpdateButton(bool isInit) {
  if (Level::selectedIndex() < unlockLevel) {
    lockPanel->SetActive(true);
    lockLevelText->SetText(fmt::format("Level {}", unlockLevel));
    button->interactable = false;
    return;
  }
  if (lockPanel->activeSelf()) return;  // the level number has just moved on; the next scene unlocks it

  boosterIcon->sprite = gameConfig().boosterSprites[static_cast<int>(type)];
  boosterIcon->object().SetActive(true);
  if (!isInit) Pulse(boosterIcon->object());

  const int count = CurrentGame::boosterCount(type);
  countPanel->SetActive(count > 0);
  countText->SetText(std::to_string(count));
  // No plus where the booster could not be used now, as it would sell what cannot help.
  plusIcon->SetActive(count <= 0 && isUsable());
  // exchange() stores the new state and returns the old one, so a trigger goes out only on a
  // change, and none while the button is hidden. An empty stock does not disable the button,
  // because a click must still lead to the pack.
  if (std::exchange(button->interactable, isUsable()) != isUsable() && !hidden_) {
    animator->SetTrigger(isUsable() ? "Normal" : "Disabled");
  }
}

void Booster::SetAvailable(bool available) {
  available_ = available;
  Refresh();
}

void Booster::SetHidden(bool hidden) {
  hidden_ = hidden;
  animator->SetTrigger(hidden ? "Hidden" : "Revealed");
}

void Booster::OnBoosterClick() {
  // Checked before the sound, so a click during the row's animation passes without any response.
  if (level->boosterButtonsUpdating()) return;
  Sounds::Play(SoundType::Button);
  // Once the level's end is certain, a booster would be wasted.
  if (board->coinsAreBeingSent() > 0 || board->nextObjectiveLoading() || IsPlayPaused() ||
      board->isOutcomeCertain())
    return;

  // Must come before the stock is looked at: while the picker is armed, a click means cancel, even
  // with nothing left.
  if (board->boosterCoinPickerActivated()) {
    level->ResetBoosterButtons();
    board->ResetCoins();
  } else if (CurrentGame::boosterCount(type) <= 0) {
    BoosterPopup::ShowPack(type);
  } else if (type == BoosterType::CoinPicker) {
    level->EnlargeCoinPickerButton();  // it is spent by the pick
  } else {
    Use();
  }
}

void Booster::Use() {
  // All refusals come before the report and the spending, so a booster that cannot work costs
  // nothing. CoinPicker does not get this far, as OnBoosterClick takes it out first.
  if (!isUsable() || (type == BoosterType::DoubleHolder && !board->boxes().hasSecondBox())) return;
  BoosterKind::Of(type).ReportUsed();
  if (type == BoosterType::DoubleHolder) {
    board->UseBoosterDoubleHolder();
  } else {
    board->UseBoosterExtraBuffer();
  }
  CurrentGame::ChangeBoosterCount(type, -1);
}

}  // namespace tuppence

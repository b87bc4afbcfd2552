/*
 * Switches the row of boosters between its normal state and the armed coin picker, keeping the
 * board, the other two buttons and the banner in step. `boosterButtonsUpdating_` is raised for the
 * length of each change, and Booster ignores clicks meanwhile.
 */
#include "game/board/board.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/boosters/picker_banner.h"
#include "game/meta/level/level.h"

namespace tuppence {

Booster& Level::booster(BoosterType type) const { return *boosters[static_cast<int>(type)]; }

void Level::EnlargeCoinPickerButton() {
  // Tests and raises the flag in one step; a call during either animation does nothing.
  if (std::exchange(boosterButtonsUpdating_, true)) return;
  board->ArmCoinPicker();
  booster(BoosterType::ExtraBuffer).SetHidden(true);
  booster(BoosterType::DoubleHolder).SetHidden(true);
  pickerBanner->Unfold(!board->coinsToScale().empty()).OnComplete(*this, [this] {
    boosterButtonsUpdating_ = false;
  });
}

void Level::ResetBoosterButtons() {
  if (std::exchange(boosterButtonsUpdating_, true)) return;
  board->DisarmCoinPicker();
  booster(BoosterType::ExtraBuffer).SetHidden(false);
  booster(BoosterType::DoubleHolder).SetHidden(false);
  pickerBanner->Fold().OnComplete(*this, [this] {
    // Refreshed once the banner has folded, and before clicks are let through again.
    for (const Handle<Booster> button : boosters) button->Refresh();
    boosterButtonsUpdating_ = false;
  });
}

void Level::ShowCoinsToPick(bool any) { pickerBanner->ShowCoinsToCollect(any); }

void Level::SetDoubleHolderAvailable(bool available) {
  booster(BoosterType::DoubleHolder).SetAvailable(available);
}

}  // namespace tuppence

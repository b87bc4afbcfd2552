/*
 * Turns whole rows of piles on and off. Keys, wheel and buttons all change the count by one
 * through ShowRows, which applies it to cells, tethers, label and buttons together, so that they
 * agree.
 */
#include "editor/panels/row_cutaway.h"

#include <fmt/core.h>

#include <algorithm>

#include "editor/board_editor.h"
#include "engine/core/input.h"
#include "engine/ui/pointer.h"
#include "game/board/links/tether.h"

namespace tuppence {
namespace {

// Ropes and chains are no part of their piles, and would hang in the air.
void ShowTethersWithTheirEnds(const BoardEditor& board) {
  // A missing pin counts as hidden, and so does one whose pile is switched off above it.
  const auto isShown = [](Handle<SceneObject> pin) { return pin && pin->activeInHierarchy(); };
  for (const Tether* tether : board.object().GetAllInChildren<Tether>()) {
    if (tether->physicsRope)
      tether->physicsRope->object().SetActive(isShown(tether->startPin) && isShown(tether->endPin));
  }
}

}  // namespace

void RowCutaway::Update() {
  // The wheel is left alone while the pointer is over something that takes presses.
  const bool wheelIsOurs = Input::wheel() != 0 && !FindPressTarget(Input::pointerPosition());
  if (Input::KeyWentDown(kFewerKey) || (wheelIsOurs && Input::wheel() > 0)) ShowFewer();
  if (Input::KeyWentDown(kMoreKey) || (wheelIsOurs && Input::wheel() < 0)) ShowMore();
}

void RowCutaway::ShowRows(int count) {
  // At least one row stays, and a further step at either end changes nothing.
  shownRows_ = std::clamp(count, 1, kRowCount);
  for (const Handle<Cell> cell : BoardEditor::Instance->boardCells) {
    cell->object().SetActive(RowOf(cell->index) < shownRows_);
  }
  // Must follow the loop, because it reads which pins the cells have just hidden.
  ShowTethersWithTheirEnds(*BoardEditor::Instance);
  label->SetText(fmt::format("{} of {} rows", shownRows_, kRowCount));
  fewerButton->interactable = shownRows_ > 1;
  moreButton->interactable = shownRows_ < kRowCount;
}

}  // namespace tuppence

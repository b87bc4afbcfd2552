/*
 * Opens a popup on one TNT and writes the fuse back as part of closing, so a fuse that cannot be
 * read keeps the popup open. Removal closes through the base class and skips that step.
 */
#include "editor/popups/editor_tnt_popup.h"

#include "editor/board_editor.h"
#include "editor/panels/status_line.h"
#include "engine/core/parse.h"

namespace tuppence {

void EditorTNTPopup::show(TNTEditor& tnt) {
  activePopup = Create<EditorTNTPopup>(kName);
  activePopup->showClass(tnt);
}

void EditorTNTPopup::showClass(TNTEditor& tnt) {
  tnt_ = tnt;
  fuseInput->SetText(std::to_string(tnt.fuseTime()));
  Appear(/*inertUntilOpen=*/false);
}

void EditorTNTPopup::hideClass() {
  const auto fuse = ParseNumber<int>(fuseInput->text());
  if (!fuse) return StatusLine::Error("The fuse must be a whole number, not '{}'", fuseInput->text());
  tnt_->SetFuseTime(*fuse);
  EditorPopup::hideClass();
}

void EditorTNTPopup::RemoveButtonClicked() {
  Coins coins;
  for (const Handle<CoinEditor> coin : tnt_->tntCoins) coins.push_back(&*coin);
  BoardEditor::RemoveTNT(coins);
  // The override would read the field first and could refuse to close.
  EditorPopup::hideClass();
}

}  // namespace tuppence

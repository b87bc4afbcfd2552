/*
 * Flips the board editor's add mode by key or button, then redraws the button to match.
 */
#include "editor/panels/add_remove.h"

#include "editor/board_editor.h"
#include "engine/core/input.h"

namespace tuppence {

void AddRemove::Update() {
  if (Input::KeyWentDown(kKey)) OnAddRemoveButtonClicked();
}

void AddRemove::OnAddRemoveButtonClicked() {
  // A reference, so the flip writes the board editor's own flag.
  bool& adding = BoardEditor::Instance->addCoinModeOn;
  adding = !adding;
  const int mode = adding ? 0 : 1;
  icon->sprite = iconSprites[mode];
  plate->sprite = plateSprites[mode];
  label->SetText(captions[mode]);
}

}  // namespace tuppence

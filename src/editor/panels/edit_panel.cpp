/*
 * Holds the choice of colour and the coin counts of the level. Keys and clicks both go through
 * ColorButtonClicked, which stores the index in BoardEditor. The counts are taken afresh from the
 * whole board when asked for, and ObjectivesEditor later reads them from the buttons.
 */
#include "editor/panels/edit_panel.h"

#include <algorithm>

#include "editor/board_editor.h"
#include "engine/core/input.h"

namespace tuppence {
namespace {

constexpr Vec3 kCheckMarkPlace{0, 20, 0};

int CountOf(CoinColor color, const Cell& cell) {
  auto count = std::ranges::count(cell.coins, color, [](Handle<CoinEditor> coin) { return coin->color; });
  if (cell.tunnel) count += std::ranges::count(cell.tunnel->tunnelCoins(), color);
  return static_cast<int>(count);
}

}  // namespace

// Goes through the click handler so that the check mark starts on the colour BoardEditor already
// holds.
void EditPanel::Start() { ColorButtonClicked(BoardEditor::Instance->activeColorIndex); }

void EditPanel::Update() {
  const auto key = std::ranges::find_if(kKeys, Input::KeyWentDown);
  // A key's place in kKeys is the colour index: "1" gives 0, "0" gives 9 and "-" gives 10.
  if (key != kKeys.end()) ColorButtonClicked(static_cast<int>(key - kKeys.begin()));
}

void EditPanel::ColorButtonClicked(int index) {
  checkMark->SetParent(&colorButtons.at(index)->object());
  checkMark->SetLocalPosition(kCheckMarkPlace);
  BoardEditor::Instance->activeColorIndex = index;
}

void EditPanel::UpdateButtonData(int index) {
  ColorButtonEditor& button = *colorButtons.at(index);
  button.colorCount = 0;
  for (const Handle<Cell> cell : BoardEditor::Instance->boardCells)
    button.colorCount += CountOf(button.color, *cell);
  button.countText->SetText(button.colorCount == 0 ? "" : std::to_string(button.colorCount));
}

void EditPanel::UpdateAllButtonData() {
  for (int index = 0; index < std::ssize(colorButtons); ++index) UpdateButtonData(index);
}

}  // namespace tuppence

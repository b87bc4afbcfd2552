#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/levels/board_geometry.h"

namespace tuppence {

// A tall pile covers the cells behind it. This takes the front rows out of view, and out of the pointer's
// way, one by one. It also answers the wheel over the board, and works in the middle of a drag.
class RowCutaway final : public Component {
 public:
  static constexpr std::string_view kFewerKey = "up";
  static constexpr std::string_view kMoreKey = "down";

  void Start() override { ShowRows(kRowCount); }
  void Update() override;

  void ShowFewer() { ShowRows(shownRows_ - 1); }
  void ShowMore() { ShowRows(shownRows_ + 1); }

  Handle<Text> label;
  Handle<Button> fewerButton;
  Handle<Button> moreButton;

 private:
  static constexpr int kRowCount = RowOf(kCellCount - 1) + 1;

  void ShowRows(int count);

  int shownRows_ = kRowCount;
};

}  // namespace tuppence

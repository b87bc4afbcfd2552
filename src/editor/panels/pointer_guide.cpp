/*
 * Refreshes three aids each frame from the state of LevelEditor and BoardEditor, and changes
 * nothing on the board. The hint depends on the active tool, the target text on the pile and coin
 * under the pointer, and the line on the coin from which a link was begun.
 */
#include "editor/panels/pointer_guide.h"

#include <fmt/format.h>

#include <cmath>

#include "editor/game_config_editor.h"
#include "editor/level_editor.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"

namespace tuppence {
namespace {

std::string_view HintFor(const LevelEditor& editor) {
  // Only the three tools that place or remove coins look at this; the other hints are the same in
  // both modes.
  const bool adding = editor.board->addCoinModeOn;
  switch (editor.activeTool()) {
    case Tool::Rope:
      return "Rope: drag from run to run; click an end to cut";
    case Tool::Chain:
      return "Chain: drag a run to its anchor; click it to unchain";
    case Tool::KeyLock:
      return "Key: drag from key to padlock; click either to undo";
    case Tool::CoinType:
      return editor.activeCoinType() == CoinType::Tnt ? "TNT: click a run of 5; click again for its fuse"
                                                      : "Coin type: click a run; click again to undo";
    case Tool::ColorChange:
      return "Recolour: click a run";
    case Tool::Hammer:
      return "Hammer: click a run; click again to undo";
    case Tool::Tunnel:
      return "Tunnel: click a pile; click again for its queue";
    case Tool::GlassPanel:
      return "Glass: click the pile that a panel starts from";
    case Tool::FiveCoins:
      return adding ? "Click a pile to add five coins" : "Click a pile to remove five coins";
    case Tool::PreciseCoin:
      return adding ? "Click a coin to add one above it" : "Click any coin to remove it";
    case Tool::OneCoin:
      return adding ? "Click a pile to add a coin" : "Click a pile to remove its top coin";
  }
  // Reached by a tool that has no case above, which then shows an empty hint.
  return {};
}

}  // namespace

void PointerGuide::LateUpdate() {
  ShowHint();
  ShowTarget();
  ShowDragLine();
}

void PointerGuide::ShowHint() const { toolText->SetText(HintFor(*LevelEditor::Instance)); }

// It names the colour of a hidden coin too, and the heights that glass is laid at.
void PointerGuide::ShowTarget() const {
  const BoardEditor& board = *BoardEditor::Instance;
  fmt::memory_buffer text;  // on the stack, as this runs every frame
  // While the board is paused, as under a popup, no pile counts as pointed at. The buffer then
  // stays empty, and setting it below wipes the previous text.
  if (const CellEditor* cell = board.gamePaused() ? nullptr : board.GetClickedCell()) {
    fmt::format_to(fmt::appender(text), "Pile {}: {} of {} coins", cell->index, cell->count(),
                   cell->maxCoins);
    if (const CoinEditor* coin = board.GetClickedCoin()) {
      fmt::format_to(fmt::appender(text), "  ·  {} at height {}",
                     gameConfigEditor().colorNames.at(static_cast<int>(coin->color)), coin->index);
    }
  }
  // The buffer has no terminating zero, so the length must go along.
  targetText->SetText({text.data(), text.size()});
}

void PointerGuide::ShowDragLine() const {
  const CoinEditor* first = BoardEditor::Instance->pendingCoin();
  // Set before the early return, so that the line vanishes as soon as no coin is pending.
  dragLine->object().SetActive(first != nullptr);
  if (!first) return;
  const Canvas& canvas = *object().GetInParent<Canvas>();
  // Both ends are brought into canvas units first, since the coin is in the world and the pointer
  // on the screen.
  const Vec2 from = canvas.WorldToCanvas(first->position());
  const Vec2 way = canvas.ScreenToCanvas(Input::pointerPosition()) - from;
  dragLine->SetSizeDelta({glm::length(way), dragLine->size().y});
  dragLine->object().SetPosition({from, 0}).SetRotation(Euler(0, 0, glm::degrees(std::atan2(way.y, way.x))));
}

}  // namespace tuppence

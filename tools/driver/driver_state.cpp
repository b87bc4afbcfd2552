/*
 * Describes the running game as one JSON object, from the scene down to each coin. State gathers
 * the scene, the level and the interface, and adds the board through DescribeBoard, which in turn
 * lists holders and cells with a helper for each. No frame is run, so the answer holds for the
 * moment of the call. Without a board, its entry is null.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "game/board/board.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/obstacles/tunnel.h"
#include "game/foundation/level_context.h"
#include "game/widgets/popup.h"

namespace tuppence {
namespace {

using nlohmann::json;

// Starts from an explicit array so that an empty range gives [] and not null.
template <class Range, class Describe>
json Listed(const Range& items, Describe describe) {
  json list = json::array();
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

json DescribeHolder(Handle<BufferCell> holder) {
  return {{"coins", Listed(holder->coins, [](Handle<Coin> coin) { return coin->color; })},
          {"blocked", holder->isBlocked()}};
}

json DescribeCell(Handle<Cell> cell) {
  json pile;
  for (const char* list : {"coins", "types", "closed", "locked"}) pile[list] = json::array();
  for (const Handle<Coin> coin : cell->coins) {
    // Coins in the bin stay out, and positions count only those that remain: if the second of
    // three is in the bin, the third gets position 1. The entries in closed and locked index the
    // coins and types lists.
    if (coin->inBin) continue;
    const std::size_t position = pile["coins"].size();
    pile["coins"].push_back(coin->color);
    pile["types"].push_back(coin->type);
    if (coin->isShutterOn) pile["closed"].push_back(position);
    if (coin->isLocked || coin->isChained) pile["locked"].push_back(position);
  }
  pile["glass"] = Listed(cell->glassPanels, [](Handle<GlassPanel> panel) { return panel->index; });
  pile["fuse"] = cell->tnt ? json(cell->tnt->fuseTime()) : json();
  pile["tunnel"] = cell->tunnel ? json(cell->tunnel->tunnelCoins()) : json::array();
  return pile;
}

json DescribeBoard(const Board& board) {
  // In the order of Board::Outcome, whose value is the index.
  constexpr const char* kOutcomes[] = {"playing", "won", "lost"};
  const Handle<BufferCell> bin = board.bufferBoard->trashCan;
  return {{"outcome", kOutcomes[static_cast<int>(board.outcome())]},
          {"reason", board.outcome() == Board::Outcome::Lost ? json(NameOf(board.lossReason())) : json()},
          {"objectives", board.boxes().colors()},
          {"box", board.boxes().at(BoxSlot::Main).cell ? board.boxes().at(BoxSlot::Main).cell->count() : 0},
          {"bin", bin ? bin->count() : 0},
          {"holders", Listed(board.bufferBoard->cells, DescribeHolder)},
          {"cells", Listed(board.boardCells, DescribeCell)}};
}

}  // namespace

json Driver::State() const {
  return {{"scene", Scenes::activeName()},
          {"level", LevelContext::selectedIndex()},
          {"errors", errorCount()},
          {"popups", Popup::OpenNames()},
          {"controls", Listed(FindReachableControls(), [](const auto& control) { return control.name; })},
          {"board", Board::Instance ? DescribeBoard(*Board::Instance) : json()}};
}

}  // namespace tuppence

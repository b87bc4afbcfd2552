/*
 * Looks for anything that could still change the board, from pending events through taps to
 * boosters, and answers false at the first one found.
 */
#include "game/board/dead_board.h"

#include <algorithm>

#include "game/board/moves.h"

namespace tuppence {
namespace {

bool IsBoxUnderWay(const Board& board) { return board.nextObjectiveLoading() || board.boxes().isAnyFull(); }

// A locked coin without a partner means that its key has already left the board and is on its way.
bool IsKeyUnderWay(const Board& board) {
  return std::ranges::any_of(board.CoinsOnBoard(), [&](const Coin* coin) {
    return coin->isLocked && !board.KeyLockPartnerOf(*coin);
  });
}

}  // namespace

bool IsDeadBoard(const Board& board) {
  // The test for no colours also protects front() below.
  if (board.boxes().colors().empty() || IsBoxUnderWay(board) || IsKeyUnderWay(board)) return false;
  if (std::ranges::any_of(board.boardCells, [&](Handle<Cell> cell) { return IsMove(board, *cell); }))
    return false;

  // The main box, and the second one whether it is in play yet or not.
  const std::vector<CoinColor>& colors = board.boxes().colors();
  // With box colours red, blue, green and a second box, red and blue are wanted. A holder whose
  // bottom coin is either one, or a pickable coin of those colours, keeps the board alive.
  std::vector<CoinColor> wanted{colors.front()};
  if (board.boxes().hasSecondBox() && colors.size() > 1) wanted.push_back(colors[1]);
  const auto isPulled = [&](Handle<BufferCell> holder) {
    return !holder->coins.empty() && std::ranges::count(wanted, holder->coins.front()->color) > 0;
  };
  return std::ranges::none_of(board.bufferBoard->cells, isPulled) && PickableCoins(board, wanted).empty();
}

}  // namespace tuppence

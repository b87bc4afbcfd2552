/*
 * Keeps the holders in one order, both in the list and among the scene siblings, and picks the
 * holder for a coin. A coin joins a begun holder of its colour before it opens a free one; when
 * neither exists the answer is null, and the board sends the coin to the bin.
 */
#include "game/board/buffer_board.h"

#include <algorithm>

#include "engine/ui/layout_groups.h"
#include "game/foundation/game_config.h"

namespace tuppence {
namespace {

constexpr float kTightSpacing = -0.7f;
constexpr int kMostAtFullSize = 7;
constexpr float kFullSizeY = 5.58f;
constexpr float kShrunkY = 6;
constexpr float kShrunkScale = 0.7f;

template <class Test>
BufferCell* FirstWhere(const std::vector<Handle<BufferCell>>& cells, Test test) {
  const auto found = std::ranges::find_if(cells, [&](Handle<BufferCell> cell) { return test(*cell); });
  return found == cells.end() ? nullptr : found->get();
}

}  // namespace

BufferCell& BufferBoard::CreateHolder() {
  BufferCell& holder = Instantiate<BufferCell>(gameConfig().cellPrefab, &object());
  holder.object().SetRotation(HolderRotation());
  holder.maxCoins = kHolderCapacity;
  InsertCell(holder);
  return holder;
}

void BufferBoard::InsertCell(BufferCell& cell) {
  BufferCell* blocked = GetFirstBlockedCell();
  if (blocked) cell.object().SetSiblingIndex(blocked->object().siblingIndex());
  // With nothing blocked, the search is for a null handle and yields the end, so the holder is
  // appended.
  cells.insert(std::ranges::find(cells, Handle(blocked)), cell);
}

void BufferBoard::MakeRoom() {
  object().Get<GridLayoutGroup>()->spacing = Vec2(kTightSpacing);
  // Counts the list as it stands, so insert first: 7 holders leave the scale alone, 8 drop
  // straight to 0.7, as 7/8 is above that cap.
  const bool fits = std::ssize(cells) <= kMostAtFullSize;
  object().SetPosition({0, fits ? kFullSizeY : kShrunkY, 0});
  // Keep playing can be bought again and again, so from 11 holders on the row shrinks below 0.7 to stay on
  // screen.
  if (!fits)
    object().SetLocalScale(std::min(kShrunkScale, kMostAtFullSize / static_cast<float>(cells.size())));
}

BufferCell* BufferBoard::GetFirstBlockedCell() const {
  return FirstWhere(cells, [](const BufferCell& cell) { return cell.isBlocked(); });
}

BufferCell* BufferBoard::GetFirstApplicableBufferCell(const Coin& coin) const {
  const auto matches = [&](const BufferCell& cell) {
    // The empty test comes first because front() needs a coin.
    return !cell.coins.empty() && !cell.isFull() && cell.coins.front()->color == coin.color;
  };
  if (BufferCell* begun = FirstWhere(cells, matches)) return begun;
  return FirstWhere(cells, [](const BufferCell& cell) { return cell.coins.empty() && !cell.isBlocked(); });
}

}  // namespace tuppence

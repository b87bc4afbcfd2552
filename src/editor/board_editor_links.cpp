/*
 * Makes and ends ropes, chains and key pairs by dragging. A press either removes the link that the
 * coin has or remembers the coin and marks it; the release looks for a second coin and passes both
 * to Link. Removal works on both ends, and Unlink does it for every kind before a coin is taken
 * away.
 */
#include <fmt/format.h>

#include "editor/board_editor.h"
#include "editor/panels/status_line.h"
#include "game/foundation/game_config.h"
#include "game/foundation/sounds.h"
#include "game/levels/level_rules.h"

namespace tuppence {
namespace {

// What the coin will wear if the link is made.
const Template& MarkOf(Tool tool) {
  if (tool == Tool::KeyLock) return gameConfig().keyPrefab;
  return tool == Tool::Chain ? gameConfig().chainSourceAttachPointPrefab : gameConfig().coinAttachPointPrefab;
}

// Serves the key and the padlock alike, since either side may be passed in.
void TakeOffKeyLock(CoinEditor& coin) {
  CoinEditor::TakeOff(coin.key);
  CoinEditor::TakeOff(coin.keyLock);
  // The attach point is shared with the rope, so it stays on while the coin still has one.
  if (coin.connectionIndex == 0) CoinEditor::TakeOff(coin.coinAttachPoint);
  coin.isKey = coin.isLocked = false;
  coin.keyLockIndex = 0;
}

}  // namespace

void BoardEditor::PressLinkTool(Tool tool) {
  CoinEditor* top = GetTopCoinOfGroup();
  // A press on a coin that already has this kind of link ends that link and starts no drag. Link
  // can therefore count on the first coin being free of it.
  if (!top || RemoveLink(*top, tool)) return;
  coinConnectionFirst_ = top;
  pendingTool_ = tool;
  CoinEditor::TakeOff(pendingMark_);
  top->Wear(pendingMark_, MarkOf(tool));
}

void BoardEditor::ReleaseLinkTool() {
  CoinEditor::TakeOff(pendingMark_);
  // The first coin is forgotten before anything is decided, so each release ends the drag, even
  // over empty space or over the pile where it began.
  CoinEditor* first = std::exchange(coinConnectionFirst_, nullptr).get();
  CoinEditor* second = first ? GetTopCoinOfGroup() : nullptr;
  if (second && second->ownerCell != first->ownerCell) Link(*first, *second);
}

// Goes by the tool that was active at the press. The first coin becomes the chained coin or the
// key, the second the anchor or the padlock.
void BoardEditor::Link(CoinEditor& first, CoinEditor& second) {
  if (pendingTool_ == Tool::Rope) {
    if (second.connectionIndex == 0) ConnectCoinsWithRope(first, second, ++ropeCount_);
  } else if (pendingTool_ == Tool::Chain) {
    // The count is tested first, so the loop message appears only when the anchor still has room.
    // An anchor with 3 chains silently refuses a fourth.
    if (second.chainCount < kMaxChainsPerAnchor && !ClosesChainLoop(first, second))
      ConnectCoinsWithChain(first, second);
  } else {
    RemoveLink(second, Tool::KeyLock);  // or its former partner would be left with half a pair
    ConnectKeyLock(first, second, ++keyLockCount_);
  }
}

void BoardEditor::ConnectCoinsWithChain(CoinEditor& firstCoin, CoinEditor& secondCoin) {
  // The list puts the anchor first, the reverse of the order in which the coins were dragged.
  ConnectCoinsWithChain(Coins{&secondCoin, &firstCoin});
}

// Every pile of such a loop would refuse every tap.
bool BoardEditor::ClosesChainLoop(const CoinEditor& chained, const CoinEditor& anchor) const {
  // The new chain is tried out on a record of the board, anchor first as DescribeLinks writes it,
  // so a refusal leaves nothing to undo.
  LevelData level = ToLevelData();
  level.chains.push_back({RefTo(anchor), RefTo(chained)});
  const std::vector<int> loop = FindChainLoop(level);
  if (loop.empty()) return false;
  StatusLine::Error(
      "Pile {} is not chained to pile {}: the chains of piles {} would hold one another in a loop",
      chained.ownerCell->index, anchor.ownerCell->index, fmt::join(loop, ", "));
  return true;
}

// Returns whether the coin had such a link.
bool BoardEditor::RemoveLink(CoinEditor& coin, Tool tool) {
  if (tool == Tool::Rope && coin.connectionIndex != 0) {
    RemoveRope(coin);
  } else if (tool == Tool::Chain && coin.chainedCoin) {
    RemoveChain(coin);
  } else if (tool == Tool::KeyLock && coin.keyLockIndex != 0) {
    RemoveKeyLock(coin);
  } else {
    return false;
  }
  return true;
}

void BoardEditor::Unlink(CoinEditor& coin) {
  for (const Tool tool : {Tool::Rope, Tool::Chain, Tool::KeyLock}) RemoveLink(coin, tool);
  // The loop above ends only the chain by which this coin hangs on another. Chains for which it is
  // the anchor are known to the coins at their other ends, so the whole board is searched.
  for (CoinEditor* other : CoinsOnBoard()) {
    if (other->chainedCoin.get() == &coin) RemoveChain(*other);
  }
}

// A file that was written by hand may leave a coin without a partner, here and with keys.
void BoardEditor::RemoveRope(CoinEditor& coin) {
  CoinEditor* partner = RopePartnerOf(coin);
  // Without a partner, the coin stands in for both ends.
  CutRope(coin, partner ? *partner : coin);
}

void BoardEditor::RemoveKeyLock(CoinEditor& coin) {
  Sounds::Play(SoundType::RopeBreak);
  // The partner is looked up while the coin still carries its keyLockIndex, which TakeOffKeyLock
  // sets to 0.
  if (CoinEditor* partner = KeyLockPartnerOf(coin)) TakeOffKeyLock(*partner);
  TakeOffKeyLock(coin);
}

// The coin must be chained, which both callers check. Its anchor's pile is noted before the chain
// goes and refitted afterwards, so that the wrapping matches the chains that remain.
void BoardEditor::RemoveChain(CoinEditor& coin) {
  auto& anchorPile = static_cast<CellEditor&>(*coin.chainedCoin->ownerCell);
  RemoveChains(coin, SoundType::RopeBreak);
  anchorPile.Refit();
}

}  // namespace tuppence

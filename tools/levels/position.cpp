/*
 * Plays a level tap by tap: the constructor lays out piles, glass and links, and an accepted tap
 * then runs in a fixed order. The hammer comes first, then fuses, ice and shutters, then the run
 * leaves for the box or the holders, then comes the check for a move left, and last the closing of
 * full boxes. Links are kept as a token and a number on the coin, so that its leaving can act on
 * other piles. A loss during a tap does not stop the run, but it keeps boxes from closing.
 */
#include "levels/position.h"

#include <algorithm>

#include "game/levels/glass_shapes.h"
#include "game/levels/hammer_runs.h"

namespace tuppence::level_tools {
namespace {

constexpr int kHitsToBreakIce = 3;

}  // namespace

Position::Position(const LevelData& level) : level_(&level) {
  // The level lists one fuse for each pile that has TNT, in cell order, however many TNT coins the
  // pile holds. The iterator moves on at those piles alone.
  auto fuse = level.tnt.begin();
  for (int cell = 0; cell < kCellCount; ++cell) {
    Pile& pile = piles_[cell];
    const std::vector<CoinData>& coins = level.piles[cell].coins;
    for (const CoinData& coin : coins) pile.coins[pile.size++] = Coin{coin.color, coin.type};
    if (std::ranges::count(coins, CoinType::Tnt, &CoinData::type) > 0) pile.fuse = *fuse++;
  }
  for (std::size_t i = 0; i < level.glassPanels.size(); ++i) {
    const PanelData& panel = level.glassPanels[i];
    for (const int cell : CoveredCells(panel.cell, panel.shape)) panelCells_.at(i) |= 1u << cell;
  }
  // Compares pile sizes with panel heights, so the piles and panelCells_ must be filled first.
  UpdateGlass();
  AddLinks();
}

void Position::Pile::ClearTopType() {
  const CoinType type = top().type;
  for (std::size_t i = size; i > 0 && coins[i - 1].type == type; --i) coins[i - 1].type = CoinType::Normal;
}

void Position::AddLinks() {
  for (const CoinRef coin : HammerRunStarts(level_->piles)) {
    Mark(coin, Token::Hammer, 0);
    --openHolders_;
  }
  for (const auto& [first, second] : level_->connections) {
    Mark(first, Token::Rope, second.cell);
    Mark(second, Token::Rope, first.cell);
  }
  std::vector<std::vector<CoinRef>> holds = level_->chains;
  for (const auto& [key, padlock] : level_->keyLocks) holds.push_back({padlock, key});
  for (int hold = 0; hold < std::ssize(holds); ++hold) {
    for (const CoinRef coin : holds[hold]) Mark(coin, Token::Releases, hold);
    // Overwrites the Releases that the loop has just put on the first coin. The anchor is not
    // counted either: a chain of three waits for two coins, a padlock for one key.
    Mark(holds[hold].front(), Token::Held, hold);
    holds_.at(hold) = static_cast<std::uint8_t>(holds[hold].size() - 1);
  }
}

void Position::Mark(CoinRef coin, Token token, int link) {
  piles_[coin.cell].coins[coin.position].token = token;
  piles_[coin.cell].coins[coin.position].link = static_cast<std::uint8_t>(link);
}

bool Position::BoxWants(int box, CoinColor color) const {
  return boxesClosed_ + box < std::ssize(level_->objectives) &&
         level_->objectives[boxesClosed_ + box] == color;
}

bool Position::JoinsHolder(CoinColor color) const {
  return std::ranges::any_of(holders_, [color](const Holder& holder) { return holder.IsStartedWith(color); });
}

bool Position::CanLeave(const Pile& pile) const {
  // An empty pile is never higher than its glass, so it is refused here before top() is read.
  if (!pile.isExposed()) return false;
  const CoinType type = pile.top().type;
  return type != CoinType::Ice && type != (shutterOn_ ? CoinType::Shutter : CoinType::ShutterAlt);
}

bool Position::Accepts(int cell) const {
  if (!CanLeave(piles_[cell])) return false;
  const Coin& top = piles_[cell].top();
  if (top.token == Token::Held) return holds_[top.link] == 0;
  if (top.token != Token::Rope) return true;
  const Pile& other = piles_[top.link];
  // The link back is compared because the other pile's top coin may belong to a different rope
  // while this rope's end is still buried.
  return CanLeave(other) && other.top().token == Token::Rope && other.top().link == cell;
}

// The board's test for a move left. It overlooks padlocks, chains and buried rope ends.
bool Position::IsPickable(const Pile& pile) const {
  if (!CanLeave(pile)) return false;
  return pile.top().token != Token::Rope || piles_[pile.top().link].top().type != CoinType::Ice;
}

void Position::Tap(int cell) {
  // Done before the run is sent, so that the run can already use the holder it opens.
  if (piles_[cell].top().token == Token::Hammer) ++openHolders_;
  ApplyMoveEffects(cell);
  SendRun(cell);
  const bool isCleared = std::ranges::all_of(piles_, [](const Pile& pile) { return pile.size == 0; });
  if (!isCleared && std::ranges::none_of(piles_, [this](const Pile& pile) { return IsPickable(pile); })) {
    outcome_ = Outcome::Lost;
  }
  // A tap that fills the last box but also lets a fuse run out stays lost.
  if (outcome_ == Outcome::Open) CloseFullBoxes();
}

void Position::ApplyMoveEffects(int tappedCell) {
  // Defusing comes before the countdown, so tapping a pile whose fuse stands at 1 still saves it.
  if (Pile& tapped = piles_[tappedCell]; tapped.top().type == CoinType::Tnt) tapped.ClearTopType();
  for (Pile& pile : piles_) {
    if (pile.size == 0) continue;
    // TNT counts down once it is on top, even under glass, whereas ice takes hits only when
    // exposed.
    if (pile.top().type == CoinType::Tnt && --pile.fuse < 1) outcome_ = Outcome::Lost;
    if (pile.top().type == CoinType::Ice && pile.isExposed() && ++pile.iceHits == kHitsToBreakIce) {
      // Ice deeper in the pile then needs three hits of its own.
      pile.iceHits = 0;
      pile.ClearTopType();
    }
  }
  shutterOn_ = !shutterOn_;
}

// A rope partner's whole run is placed between the first and the second coin of this one, which decides who
// gets which holder and the last room in the box.
void Position::SendRun(int cell) {
  Pile& pile = piles_[cell];
  const CoinColor color = pile.top().color;
  // Settled once for the whole run: when the box fills up, the rest stays on the pile and does not
  // go to the holders. With room for two, a run of five sends two coins and keeps three.
  const bool toBox = BoxWants(0, color);
  const std::size_t sizeBefore = pile.size;
  while (pile.isExposed() && pile.top().color == color && !(toBox && coinsInBox_ == kBoxCapacity)) {
    const Coin coin = pile.coins[--pile.size];
    if (toBox) {
      ++coinsInBox_;
    } else {
      PutInHolder(color);
    }
    if (coin.token == Token::Releases) --holds_[coin.link];
    if (coin.token == Token::Rope) {
      Pile& other = piles_[coin.link];
      // Cuts the rope first, or the partner's run would send this pile's run again. If the box is
      // full by now, the partner stays where it is, no longer tied.
      other.coins[other.size - 1].token = Token::None;
      SendRun(coin.link);
    }
  }
  if (pile.size == sizeBefore) return;
  if (pile.glassHeight > 0 && !pile.isExposed()) UpdateGlass();
  FeedFromTunnel(cell);
}

void Position::PutInHolder(CoinColor color) {
  const auto open = std::span(holders_).first(openHolders_);
  auto holder = std::ranges::find_if(open, [color](const Holder& h) { return h.IsStartedWith(color); });
  // A full holder counts neither as started nor as empty, so one run can top up a holder and go on
  // in an empty one.
  if (holder == open.end()) holder = std::ranges::find(open, 0, &Holder::count);
  if (holder == open.end()) {
    outcome_ = Outcome::Lost;
    return;
  }
  *holder = {color, holder->count + 1};
}

void Position::FeedFromTunnel(int cell) {
  Pile& pile = piles_[cell];
  const auto queue = std::span(level_->piles[cell].tunnel).subspan(pile.tunnelUsed);
  // Feeds the stretch of one colour at the front of the queue: from red, red, blue the two reds
  // enter.
  for (const CoinColor color : queue) {
    if (color != queue.front()) break;
    ++pile.tunnelUsed;
    if (pile.size == kCellCapacity) continue;
    // Tunnel coins enter at the bottom, so the pile moves up one place with its tokens. Links name
    // cells or holds, not positions, and stay right.
    std::shift_right(pile.coins.begin(), pile.coins.begin() + ++pile.size, 1);
    pile.coins[0] = Coin{color, CoinType::Normal};
  }
}

void Position::UpdateGlass() {
  for (Pile& pile : piles_) pile.glassHeight = 0;
  for (std::size_t i = 0; i < level_->glassPanels.size(); ++i) {
    const auto height = static_cast<std::size_t>(level_->glassPanels[i].height);
    const auto covers = [&](int cell) { return (panelCells_[i] >> cell & 1) != 0; };
    bool isLoaded = false;
    for (int cell = 0; cell < kCellCount; ++cell) isLoaded |= covers(cell) && piles_[cell].size > height;
    // A panel at height 5 over piles of 10 and 5 coins breaks when the first is down to 5.
    // Clearing its cells is final, so a pile that a tunnel refills cannot bring it back.
    if (!isLoaded) panelCells_[i] = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (covers(cell)) piles_[cell].glassHeight = std::max(piles_[cell].glassHeight, height);
    }
  }
}

void Position::CloseFullBoxes() {
  // Holders may fill the next box at once, for example three with five coins each of its colour.
  // After the last box BoxWants is false, nothing is pulled and the loop ends.
  while (coinsInBox_ == kBoxCapacity) {
    coinsInBox_ = 0;
    if (++boxesClosed_ == std::ssize(level_->objectives)) outcome_ = Outcome::Won;
    for (Holder& holder : holders_) {
      if (!BoxWants(0, holder.color)) continue;
      const int pulled = std::min(holder.count, kBoxCapacity - coinsInBox_);
      holder.count -= pulled;
      coinsInBox_ += pulled;
    }
  }
}

std::uint64_t Position::Hash() const {
  std::uint64_t hash = shutterOn_ ? 1 : 2;
  const auto mix = [&hash](auto value) {
    hash = (hash ^ hash >> 29) * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(value);
  };
  for (const Pile& pile : piles_) {
    mix(pile.size);
    mix(pile.tunnelUsed);
    mix(pile.iceHits);
    // top() must not be read on an empty pile.
    mix(pile.size > 0 ? pile.top().type : CoinType::Normal);
    mix(pile.size > 0 ? pile.fuse : 0);
  }
  for (const Holder& holder : holders_) {
    mix(holder.count);
    // An emptied holder keeps its old colour, which must not tell positions apart.
    if (holder.count > 0) mix(holder.color);
  }
  return hash;
}

}  // namespace tuppence::level_tools

/*
 * Picks taps for simulated players and plays whole games with them to rate a level. Both players
 * hand a scoring function to one chooser, which scores the accepted cells and lets the dice settle
 * ties. The careful score first tries the tap on a copy of the position, then adds bonuses for the
 * top coin and for what lies beneath it. The measuring loop starts its games from the same
 * position and averages the results.
 */
#include "levels/players.h"

#include <algorithm>
#include <ranges>

namespace tuppence::level_tools {
namespace {

constexpr int kFatal = -10'000;
constexpr int kShortFuse = 2;
constexpr int kForDefusing = 200;
constexpr int kForOpenBox = 100;
constexpr int kForHammer = 40;
constexpr int kForJoiningHolder = 25;
constexpr int kForNextBox = 20;
constexpr int kForReleasing = 15;
constexpr int kForUncoveringOpenBox = 60;  // these two are divided by the runs in the way
constexpr int kForUncoveringNextBox = 12;

std::optional<int> BestTap(const Position& position, Dice& dice, auto score) {
  std::array<int, kCellCount> best;
  std::size_t count = 0;
  int bestScore = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!position.Accepts(cell)) continue;
    const int cellScore = score(position, cell);
    // The count test lets the first accepted cell in even with a negative score, so a board on
    // which every tap loses still yields a tap.
    if (count > 0 && cellScore < bestScore) continue;
    // A strictly better score drops the earlier ties: 20, 20, 25 leaves one cell to pick from.
    if (cellScore > bestScore) count = 0;
    bestScore = cellScore;
    best[count++] = cell;
  }
  if (count == 0) return std::nullopt;
  return dice.Pick(std::span(best).first(count));
}

int AppealOfWhatLiesBelow(const Position& position, int cell) {
  int appeal = 0;
  int runsAbove = 0;
  CoinColor above = position.CoinsOf(cell).back().color;
  for (const Position::Coin& coin : position.CoinsOf(cell) | std::views::reverse) {
    if (coin.color == above) continue;
    above = coin.color;
    ++runsAbove;
    // A hammer one run down adds 40 / 2 = 20, two runs down 40 / 3 = 13. It counts on a hidden
    // coin too, whose colour adds nothing.
    if (coin.token == Position::Token::Hammer) appeal += kForHammer / (runsAbove + 1);
    if (coin.type == CoinType::Hidden) continue;
    if (position.BoxWants(0, above)) appeal += kForUncoveringOpenBox / runsAbove;
    if (position.BoxWants(1, above)) appeal += kForUncoveringNextBox / runsAbove;
  }
  return appeal;
}

bool Loses(Position position, int cell) {
  position.Tap(cell);
  return position.outcome() == Outcome::Lost;
}

}  // namespace

std::optional<int> SimplePlayer(const Position& position, Dice& dice) {
  return BestTap(position, dice, [](const Position& at, int cell) {
    const CoinColor color = at.CoinsOf(cell).back().color;
    return at.BoxWants(0, color) ? 2 : at.JoinsHolder(color) ? 1 : 0;
  });
}

std::optional<int> CarefulPlayer(const Position& position, Dice& dice) {
  return BestTap(position, dice, Appeal);
}

int Appeal(const Position& position, int cell) {
  if (Loses(position, cell)) return kFatal;
  const Position::Coin top = position.CoinsOf(cell).back();
  int appeal = AppealOfWhatLiesBelow(position, cell);
  if (position.BoxWants(0, top.color)) appeal += kForOpenBox;
  if (position.BoxWants(1, top.color)) appeal += kForNextBox;
  if (position.JoinsHolder(top.color)) appeal += kForJoiningHolder;
  if (top.token == Position::Token::Hammer) appeal += kForHammer;
  if (top.token == Position::Token::Releases) appeal += kForReleasing;
  // A tap elsewhere takes a fuse of 2 to 1 and the next one loses, so this outweighs the open
  // box's 100.
  if (top.type == CoinType::Tnt && position.FuseOf(cell) <= kShortFuse) appeal += kForDefusing;
  return appeal;
}

Record Measure(const Position& start, Player player, int games, Dice dice) {
  Record record;
  int taps = 0;
  for (int game = 0; game < games; ++game) {
    Position position = start;
    while (position.outcome() == Outcome::Open) {
      const std::optional<int> cell = player(position, dice);
      if (!cell) {
        ++record.stuckGames;
        break;
      }
      ++taps;
      // Read before the tap, which removes the coin and may change the open box.
      if (!position.BoxWants(0, position.CoinsOf(*cell).back().color)) ++record.holderShare;
      position.Tap(*cell);
    }
    if (position.outcome() == Outcome::Won) ++record.winRate;
    record.boxesClosed += position.boxesClosed();
  }
  // Up to here winRate holds a count of wins: 3 wins in 4 games become 0.75. `games` must be above
  // zero.
  record.winRate /= games;
  record.boxesClosed /= games;
  record.holderShare /= std::max(taps, 1);
  return record;
}

}  // namespace tuppence::level_tools

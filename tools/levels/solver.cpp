#include "levels/solver.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "levels/players.h"

namespace tuppence::level_tools {
namespace {

// An early mistake may show only at the very end, so many short searches do better than one long one.
constexpr int kSearches = 200;
constexpr std::size_t kPositionsPerSearch = 5'000;

// Depth first, trying the most appealing taps first; `whim` is added to their appeal at random.
class Search {
 public:
  explicit Search(int whim) : dice_(whim), whim_(whim) {}

  bool Wins(const Position& position) {
    if (position.outcome() != Outcome::Open) return position.outcome() == Outcome::Won;
    if (seen_.size() >= kPositionsPerSearch || !seen_.insert(position.Hash()).second) return false;
    for (const auto& [rank, cell] : RankedTaps(position)) {
      Position next = position;
      next.Tap(cell);
      line_.push_back(cell);
      if (Wins(next)) return true;
      line_.pop_back();
    }
    return false;
  }

  const Line& line() const { return line_; }

 private:
  std::vector<std::pair<int, int>> RankedTaps(const Position& position) {
    std::vector<std::pair<int, int>> taps;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (position.Accepts(cell)) taps.emplace_back(-Appeal(position, cell) - dice_.Between(0, whim_), cell);
    }
    std::ranges::sort(taps);
    return taps;
  }

  Dice dice_;
  int whim_;
  std::unordered_set<std::uint64_t> seen_;
  Line line_;
};

}  // namespace

std::optional<Position> Play(Position position, const Line& line) {
  for (const int cell : line) {
    if (position.outcome() != Outcome::Open || !position.Accepts(cell)) return std::nullopt;
    position.Tap(cell);
  }
  return position;
}

std::optional<Line> Solve(const Position& start) {
  for (int whim = 0; whim < kSearches; ++whim) {
    if (Search search(whim); search.Wins(start)) return search.line();
  }
  return std::nullopt;
}

}  // namespace tuppence::level_tools

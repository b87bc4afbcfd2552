#include "levels/generator.h"

#include <algorithm>
#include <cmath>

#include "levels/colouring.h"
#include "levels/flaws.h"
#include "levels/players.h"

namespace tuppence::level_tools {
namespace {

constexpr int kLayoutTries = 3'000;
constexpr int kLayoutsToTune = 40;
constexpr int kUntanglingSwaps = 5'000;

// Few games steer cheaply while the goal is far; the later stages remove what was only luck of the sample.
struct Stage {
  int games;
  int carefulGames;  // on hard levels only
  int swaps;
  double shortfallLeft;  // a layout with more is given up
};
constexpr Stage kStages[] = {{48, 0, 2'000, 0.05}, {240, 30, 800, 0.03}, {1'500, 100, 120, 0}};

constexpr double kHopeless = 10;  // above any other shortfall
constexpr double kWinRateTolerance = 0.025;
// A level whose taps nearly all go straight to the box plays itself. Harder levels must need the holders
// more.
constexpr double kLeastHolderShareWhenEasy = 0.1;
// Of the games that the simple player loses, the careful one should win at least this share.
constexpr double kLeastRewardForCare = 0.35;
constexpr int kCarefulGames = 100;
// A hard level should also trip up someone who looks one move ahead, though not every time.
constexpr double kCarefulWinRateWhenHard = 0.6;
constexpr double kCarefulTolerance = 0.15;

bool OpensWithAMatch(const Position& start) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (start.Accepts(cell) && start.BoxWants(0, start.CoinsOf(cell).back().color)) return true;
  }
  return false;
}

double CarefulWinRate(const Position& start, int games) {
  return Measure(start, CarefulPlayer, games, Dice(0)).winRate;
}

double Beyond(double tolerance, double error) { return std::max(0.0, std::abs(error) - tolerance); }

// How far a level is from what we want of it; 0 when it will do.
double Shortfall(const LevelData& level, const Recipe& recipe, const Stage& stage) {
  const Position start(level);
  if (!OpensWithAMatch(start)) return kHopeless;
  const Record record = Measure(start, SimplePlayer, stage.games, Dice(stage.games));
  const double progress = record.boxesClosed / static_cast<double>(level.objectives.size());
  // Lost games should on average get a third of the way: a loss in the first moves feels like a trick. This
  // also shows the way while no game is won yet.
  const double wantedProgress = recipe.winRate + (1 - recipe.winRate) / 3 - kWinRateTolerance;
  const double wantedShare = std::lerp(recipe.dig / 100.0, kLeastHolderShareWhenEasy, recipe.winRate);
  const double carefulError = level.hard && stage.carefulGames > 0
                                  ? CarefulWinRate(start, stage.carefulGames) - kCarefulWinRateWhenHard
                                  : 0;
  return Beyond(kWinRateTolerance, record.winRate - recipe.winRate) +
         Beyond(kCarefulTolerance, carefulError) + std::max(0.0, wantedProgress - progress) +
         2 * std::max(0.0, wantedShare - record.holderShare);
}

// Keeps only swaps that remove a clash, so that the colours stay close to the order that wins.
bool Untangle(Colouring& colouring, Dice& dice) {
  for (int swaps = 0; swaps < kUntanglingSwaps && colouring.CountClashes() > 0; ++swaps) {
    const int clashes = colouring.CountClashes();
    const Colouring::Swap swap = colouring.PickSwap(dice);
    colouring.Apply(swap);
    if (colouring.CountClashes() >= clashes) colouring.Apply(swap);
  }
  return colouring.CountClashes() == 0;
}

// Makes random swaps and keeps those that do no harm. Returns the shortfall that is left.
double Descend(Colouring& colouring, const Recipe& recipe, const Stage& stage, Dice& dice) {
  double shortfall = Shortfall(colouring.level(), recipe, stage);
  for (int swaps = 0; swaps < stage.swaps && shortfall > 0; ++swaps) {
    const Colouring::Swap swap = colouring.PickSwap(dice);
    colouring.Apply(swap);
    const double next = colouring.CountClashes() > 0 ? HUGE_VAL : Shortfall(colouring.level(), recipe, stage);
    if (next > shortfall) colouring.Apply(swap);
    shortfall = std::min(shortfall, next);
  }
  return shortfall;
}

bool RewardsCare(const LevelData& level, const Recipe& recipe) {
  return CarefulWinRate(Position(level), kCarefulGames) >=
         recipe.winRate + (1 - recipe.winRate) * kLeastRewardForCare;
}

bool Tune(Colouring& colouring, const Recipe& recipe, Dice& dice) {
  if (!Untangle(colouring, dice)) return false;
  for (const Stage& stage : kStages) {
    if (Descend(colouring, recipe, stage, dice) > stage.shortfallLeft) return false;
  }
  return RewardsCare(colouring.level(), recipe) && FindFlaws(colouring.level()).empty();
}

}  // namespace

std::optional<LevelData> Generate(const Recipe& recipe) {
  Dice dice(static_cast<std::uint64_t>(recipe.seed) << 32 | static_cast<std::uint32_t>(recipe.id));
  for (int tries = 0, tuned = 0; tries < kLayoutTries && tuned < kLayoutsToTune; ++tries) {
    std::optional<Layout> layout = LayOut(recipe, dice);
    if (!layout) continue;
    ++tuned;
    Colouring colouring(std::move(*layout), recipe.colors, dice);
    if (Tune(colouring, recipe, dice)) return colouring.level();
  }
  return std::nullopt;
}

}  // namespace tuppence::level_tools

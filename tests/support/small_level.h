/*
 * Turns short texts into LevelData, so a test can state a whole board in a few lines. The
 * constructor fills objectives and piles through CoinsOf, and the chained methods then add ropes,
 * keys, chains and the like, each returning the level itself. Letters and marks become enum values
 * by their position in the constants below.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/parse.h"
#include "game/levels/board_geometry.h"
#include "game/levels/level_data.h"

// Levels for tests, written as runs from the bottom up: "5R 2B*" is five red coins under two frozen blue
// ones.
namespace tuppence {

// The order must follow the enum, as the position is cast to it: R is at 2, so it becomes the
// colour with value 2.
inline constexpr std::string_view kColorLetters = "BGRYPOKDFTW";  // by CoinColor
inline constexpr std::string_view kTypeMarks = " ?*#o!";          // by CoinType: hidden, ice, shutters, TNT
inline constexpr char kHammerMark = '^';

inline CoinColor ColorOfLetter(char letter) { return static_cast<CoinColor>(kColorLetters.find(letter)); }

inline std::vector<CoinData> CoinsOf(std::string_view runs) {
  std::vector<CoinData> coins;
  for (const std::string_view run : Split(runs, ' ')) {
    const std::size_t letter = run.find_first_of(kColorLetters);
    // "2B*" ends in a mark at position 2, which becomes the type of that value. A run that ends in
    // its letter or in the hammer mark finds no type mark and is Normal, so a hammer cannot be
    // combined with another type.
    const std::size_t type = kTypeMarks.find(run.back());
    // The count is required, even for a single coin: "1R", not "R".
    coins.insert(coins.end(), ParseNumber<int>(run.substr(0, letter)).value(),
                 {.color = ColorOfLetter(run[letter]),
                  .type = type == std::string_view::npos ? CoinType::Normal : static_cast<CoinType>(type),
                  .hasHammer = run.back() == kHammerMark});
  }
  return coins;
}

struct SmallLevel : LevelData {
  SmallLevel(std::string_view boxes, const std::map<int, std::string_view>& runsByCell) {
    for (const char letter : boxes) objectives.push_back(ColorOfLetter(letter));
    // Sized before the runs are placed, since they are stored by cell; cells without runs keep
    // empty piles.
    piles.resize(kCellCount);
    for (const auto& [cell, runs] : runsByCell) piles[cell].coins = CoinsOf(runs);
  }

  SmallLevel& Rope(CoinRef a, CoinRef b) { return Add(connections, {a, b}); }
  SmallLevel& Key(CoinRef key, CoinRef padlock) { return Add(keyLocks, {key, padlock}); }
  SmallLevel& Chain(std::vector<CoinRef> anchorFirst) { return Add(chains, std::move(anchorFirst)); }
  SmallLevel& Fuse(int moves) { return Add(tnt, moves); }
  // Over the cell and its right-hand neighbour.
  SmallLevel& Glass(int cell, int height) {
    return Add(glassPanels, {.cell = cell, .height = height, .shape = 3});
  }
  SmallLevel& Tunnel(int cell, std::string_view runs) {
    // A tunnel keeps colours alone, so marks in its runs have no effect.
    for (const CoinData& coin : CoinsOf(runs)) piles[cell].tunnel.push_back(coin.color);
    return *this;
  }

 private:
  template <class T>
  SmallLevel& Add(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return *this;
  }
};

}  // namespace tuppence

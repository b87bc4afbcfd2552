#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "game/levels/coin_kinds.h"

namespace tuppence {

inline constexpr int kGlassMaterialCount = 4;

// A coin, by its cell and its height in that pile.
struct CoinRef {
  int cell = 0;
  int position = 0;
  auto operator<=>(const CoinRef&) const = default;  // board order: cell by cell, from the bottom up
};

struct CoinData {
  CoinColor color = CoinColor::BlueLight;
  CoinType type = CoinType::Normal;
  bool hasHammer = false;
  bool operator==(const CoinData&) const = default;
};

struct PileData {
  std::vector<CoinData> coins;    // from the bottom up
  std::vector<CoinColor> tunnel;  // the first comes out first; empty without a tunnel
  bool operator==(const PileData&) const = default;
};

struct PanelData {
  int cell = 0;    // the anchor from which the shape is laid out
  int height = 0;  // of the first coin that lies on the panel
  int shape = 0;
  int material = 0;
  bool operator==(const PanelData&) const = default;
};

struct CoinPair {
  CoinRef first;
  CoinRef second;
  bool operator==(const CoinPair&) const = default;
};

// One level. A record that was read from a file has been checked: every reference in it names a coin, and
// a board can be built from it without further tests.
struct LevelData {
  bool hard = false;
  std::vector<CoinColor> objectives;
  std::vector<PileData> piles;  // by cell; always kCellCount of them
  std::vector<PanelData> glassPanels;
  std::vector<CoinPair> connections;
  std::vector<std::vector<CoinRef>> chains;  // the anchor, then each coin chained to it
  std::vector<CoinPair> keyLocks;            // the key, then the padlock
  std::vector<int> tnt;                      // one fuse per run of TNT coins, in board order
  std::optional<int> levelId;
  bool operator==(const LevelData&) const = default;
};

}  // namespace tuppence

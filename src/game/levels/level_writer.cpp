/*
 * Turns a level into JSON text by way of a plain record that mirrors the file. The piles are
 * walked once to fill the rows for coins, tunnels, hammers and panels, then the links are put in a
 * fixed order and added, and the record is dumped.
 */
#include "game/levels/level_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tuppence {
namespace {

using Row = std::vector<int>;
using Rows = std::vector<Row>;

// The file as it is written: every key always, and in this order.
struct JsonData {
  int hard = 0;
  Row objectives;
  Rows board;
  Rows coinType;
  Rows tunnel;
  Rows hammer;
  Rows glassPanel;
  std::vector<Rows> connections;
  std::vector<Rows> chains;
  std::vector<Rows> keyLock;
  Row tnt;
};

// An ordered_json keeps keys as they are inserted, so these assignments set the order in the file;
// a plain json would sort them by name.
std::string Serialize(const JsonData& data) {
  nlohmann::ordered_json json;
  json["hard"] = data.hard;
  json["objectives"] = data.objectives;
  json["board"] = data.board;
  json["coinType"] = data.coinType;
  json["tunnel"] = data.tunnel;
  json["hammer"] = data.hammer;
  json["glassPanel"] = data.glassPanel;
  json["connections"] = data.connections;
  json["chains"] = data.chains;
  json["keyLock"] = data.keyLock;
  json["tnt"] = data.tnt;
  return json.dump();
}

// Colours are written as their enum values, so renumbering the enum would change the meaning of
// saved files.
Row ToRow(const std::vector<CoinColor>& colors) {
  Row row;
  for (const CoinColor color : colors) row.push_back(static_cast<int>(color));
  return row;
}

Rows ToRows(const std::vector<CoinRef>& coins) {
  Rows rows;
  for (const CoinRef& coin : coins) rows.push_back({coin.cell, coin.position});
  return rows;
}

// An empty pile is marked by -1 in three of the lists, but by an empty row for its hammers.
void AddEmptyPile(JsonData& data) {
  for (Rows* rows : {&data.board, &data.coinType, &data.tunnel}) rows->push_back({-1});
  data.hammer.emplace_back();
}

void AddPile(JsonData& data, const PileData& pile) {
  Row& colors = data.board.emplace_back();
  Row& types = data.coinType.emplace_back();
  Row& hammers = data.hammer.emplace_back();
  for (const CoinData& coin : pile.coins) {
    // The size before the push is this coin's position, so hammers on the first and third coins
    // give 0 and 2.
    if (coin.hasHammer) hammers.push_back(static_cast<int>(colors.size()));
    colors.push_back(static_cast<int>(coin.color));
    types.push_back(static_cast<int>(coin.type));
  }
  data.tunnel.push_back(ToRow(pile.tunnel));
}

void AddPanelsOn(JsonData& data, int cell, const std::vector<PanelData>& panels) {
  // Each pile with coins adds an empty row ahead of its panels, so the index of a row here is not
  // the number of a pile.
  data.glassPanel.emplace_back();
  for (const PanelData& panel : panels) {
    if (panel.cell == cell) data.glassPanel.push_back({cell, panel.height, panel.shape, panel.material});
  }
}

CoinRef MetFirst(const CoinPair& pair) { return std::min(pair.first, pair.second); }

std::vector<CoinPair> InBoardOrder(std::vector<CoinPair> pairs) {
  std::ranges::stable_sort(pairs, {}, MetFirst);
  return pairs;
}

void AddLinks(JsonData& data, const LevelData& level) {
  for (const CoinPair& rope : InBoardOrder(level.connections)) {
    // The ends of a rope are interchangeable, so the earlier one goes first. A key and its padlock
    // are not, and keep their places in the pair.
    data.connections.push_back(ToRows({MetFirst(rope), std::max(rope.first, rope.second)}));
  }
  for (const auto& [key, padlock] : InBoardOrder(level.keyLocks))
    data.keyLock.push_back(ToRows({key, padlock}));
  for (std::vector<CoinRef> chain : level.chains) {
    if (chain.empty()) continue;
    // The anchor must stay in front, so only the coins after it are sorted.
    std::sort(chain.begin() + 1, chain.end());
    data.chains.push_back(ToRows(chain));
  }
  std::ranges::sort(data.chains);
}

}  // namespace

std::string WriteLevel(const LevelData& level) {
  JsonData data{.hard = level.hard ? 1 : 0, .objectives = ToRow(level.objectives), .tnt = level.tnt};
  for (int cell = 0; cell < std::ssize(level.piles); ++cell) {
    if (level.piles[cell].coins.empty()) {
      AddEmptyPile(data);
      continue;
    }
    AddPile(data, level.piles[cell]);
    AddPanelsOn(data, cell, level.glassPanels);
  }
  AddLinks(data, level);
  return Serialize(data);
}

}  // namespace tuppence

/*
 * Works out, without playing a level, what would make it impossible to finish and what looks like
 * a slip in its design. A graph with one node per coin records which coins must leave before
 * others, and groups of coins that wait for one another in a circle come out as loops. The
 * inspection turns those loops into objections, adds its own checks of keys, ropes, panels, colour
 * totals and links, and moves the dead ends to the front. Both parts hold the level by reference
 * and index its piles directly, so each coin that a link names must exist.
 */
#include "game/levels/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"

namespace tuppence {
namespace {

// The set sorts the cells and drops repeats, so cells 4, 2 and 4 read "piles 2, 4", and a rope
// with both ends in pile 3 reads "pile 3".
std::string PilesText(const std::set<int>& cells) {
  return fmt::format("{} {}", cells.size() == 1 ? "pile" : "piles", fmt::join(cells, ", "));
}

bool Covers(const PanelData& panel, int cell) {
  return std::ranges::count(CoveredCells(panel.cell, panel.shape), cell) > 0;
}

// Where the game looks for a coin's links: runs never go on through a panel.
bool IsRunTop(const LevelData& level, CoinRef coin) {
  const std::vector<CoinData>& coins = level.piles[coin.cell].coins;
  const int above = coin.position + 1;
  // The size test has to come first, because nothing lies at coins[above] when the coin is the top
  // one. With colours 1, 1, 2 from the bottom, positions 1 and 2 are run tops and position 0 is
  // not.
  if (above == std::ssize(coins) || coins[above].color != coins[coin.position].color) return true;
  // A panel at height h lies between positions h - 1 and h. One at height 1 therefore ends the run
  // at position 0 even if position 1 has the same colour.
  return std::ranges::any_of(level.glassPanels, [&](const PanelData& panel) {
    return panel.height == above && Covers(panel, coin.cell);
  });
}

// Why a coin cannot leave before another.
enum class Wait { Pile, Glass, Rope, Chain, Key };

// The order in which coins can leave their piles. An edge says that one coin leaves no later than another,
// or strictly earlier. A loop through a strict edge is a set of coins that can never leave.
class WaitGraph {
 public:
  WaitGraph(const LevelData& level, std::initializer_list<Wait> links) : level_(level) {
    // Nodes are numbered cell by cell and from the bottom up. Piles of 3, 0 and 2 coins give
    // first_ the values 0, 3, 3, so the coin at position 1 of cell 2 is node 3 + 1 = 4.
    for (int cell = 0; cell < kCellCount; ++cell) {
      first_[cell] = static_cast<int>(cells_.size());
      cells_.insert(cells_.end(), HeightOf(cell), cell);
    }
    // Add() reads first_ and writes into edges_, so both must cover the whole board before the
    // first edge goes in.
    edges_.resize(cells_.size());
    for (int cell = 0; cell < kCellCount; ++cell) {
      // These edges are not strict, since neighbours in a run leave together. Joining each coin to
      // the next one down is enough, because the search follows the edges through the whole pile.
      for (int position = 0; position + 1 < HeightOf(cell); ++position)
        Add({cell, position + 1}, {cell, position});
    }
    AddGlass();
    for (const Wait link : links) AddLinks(link);
  }

  struct Loop {
    std::set<int> cells;
    std::set<Wait> waits;  // the strict ones
  };

  // In board order of their lowest coin.
  std::vector<Loop> Loops() {
    components_.assign(cells_.size(), -1);
    order_.assign(cells_.size(), -1);
    low_.assign(cells_.size(), 0);
    for (int node = 0; node < std::ssize(cells_); ++node) {
      if (order_[node] < 0) Visit(node);
    }
    std::vector<Loop> loops(componentCount_);
    for (int node = 0; node < std::ssize(cells_); ++node) {
      // An edge with both ends in one component always lies on a loop. Two roped coins also form a
      // component, but if only Pile edges join them no wait is recorded, and the component is
      // passed over as harmless.
      for (const Edge& edge : edges_[node]) {
        if (edge.why != Wait::Pile && components_[edge.to] == components_[node])
          loops[components_[node]].waits.insert(edge.why);
      }
    }
    std::vector<int> firstNode(componentCount_, -1);
    // Counting down lets the lowest node of each component write last, so firstNode ends up with
    // its lowest coin.
    for (int node = std::ssize(cells_) - 1; node >= 0; --node) {
      loops[components_[node]].cells.insert(cells_[node]);
      firstNode[components_[node]] = node;
    }
    std::vector<int> found;
    for (int component = 0; component < componentCount_; ++component) {
      if (!loops[component].waits.empty()) found.push_back(component);
    }
    // Component numbers follow the order in which the search finishes them, not the board, hence
    // the sort by first node.
    std::ranges::sort(found, {}, [&](int component) { return firstNode[component]; });
    std::vector<Loop> result;
    for (const int component : found) result.push_back(std::move(loops[component]));
    return result;
  }

 private:
  struct Edge {
    int to;
    Wait why;  // all but Pile are strict; a rope's own ends go together, as Pile
  };

  int NodeOf(CoinRef coin) const { return first_[coin.cell] + coin.position; }
  int HeightOf(int cell) const { return static_cast<int>(level_.piles[cell].coins.size()); }

  void Add(CoinRef earlier, CoinRef later, Wait why = Wait::Pile) {
    edges_[NodeOf(earlier)].push_back({NodeOf(later), why});
  }

  // Every coin on a panel goes before any coin under it.
  void AddGlass() {
    for (const PanelData& panel : level_.glassPanels) {
      // Nothing lies under a panel at height 0, and the position below it would be -1.
      if (panel.height == 0) continue;
      const std::vector<int> covered = CoveredCells(panel.cell, panel.shape);
      // Only the lowest coin on the panel and the highest coin under it need an edge, as the pile
      // edges carry the order to the rest. A panel at height 2 over two piles of 3 coins gives
      // four edges, from position 2 of either pile to position 1 of either. Glass and pile edges
      // lead only to lower positions, so they cannot close a loop until a link joins in.
      for (const int on : covered) {
        if (HeightOf(on) <= panel.height) continue;
        for (const int under : covered) {
          if (HeightOf(under) >= panel.height)
            Add({on, panel.height}, {under, panel.height - 1}, Wait::Glass);
        }
      }
    }
  }

  void AddLinks(Wait link) {
    if (link == Wait::Rope) {
      for (const auto& [first, second] : level_.connections) AddRope(first, second);
    } else if (link == Wait::Chain) {
      for (const std::vector<CoinRef>& chain : level_.chains) {
        // The front coin is the anchor, so a chain must not be empty here. An anchor inside a run
        // holds nothing back, because the game does not look for it there.
        if (!IsRunTop(level_, chain.front())) continue;
        for (auto chained = chain.begin() + 1; chained != chain.end(); ++chained)
          Add(*chained, chain.front(), Wait::Chain);
      }
    } else if (link == Wait::Key) {
      for (const auto& [key, padlock] : level_.keyLocks) {
        if (IsRunTop(level_, padlock)) Add(key, padlock, Wait::Key);
      }
    }
  }

  // A roped run is taken only when the other end is on top of its pile, and both go together.
  void AddRope(CoinRef first, CoinRef second) {
    if (!IsRunTop(level_, first) || !IsRunTop(level_, second)) return;
    Add(first, second);
    Add(second, first);
    for (const auto& [end, other] : {std::pair(first, second), std::pair(second, first)}) {
      // The coin just above one end must be gone before the other end can leave. Take a pile of
      // three colours with a rope from position 0 to position 2: position 1 must go before
      // position 2, yet lies under it, and that loop has Rope as its only strict wait.
      if (end.position + 1 < HeightOf(end.cell)) Add({end.cell, end.position + 1}, other, Wait::Rope);
    }
  }

  // Tarjan's strongly connected components.
  void Visit(int node) {
    // order_ is the moment of the first visit, and low_ the earliest node still on the stack that
    // is known to be reachable from here.
    order_[node] = low_[node] = counter_++;
    stack_.push_back(node);
    for (const Edge& edge : edges_[node]) {
      if (order_[edge.to] < 0) {
        Visit(edge.to);
        low_[node] = std::min(low_[node], low_[edge.to]);
      } else if (components_[edge.to] < 0) {
        // A node without a component is still on the stack, so this edge leads back into an open
        // group. Edges into a finished component are ignored, or separate groups would be merged.
        low_[node] = std::min(low_[node], order_[edge.to]);
      }
    }
    // When the two are equal, nothing earlier can be reached, and the stack from this node upwards
    // is exactly one component.
    if (low_[node] != order_[node]) return;
    int member = -1;
    do {
      member = stack_.back();
      stack_.pop_back();
      components_[member] = componentCount_;
    } while (member != node);
    ++componentCount_;
  }

  // Borrowed, so the level must outlive the graph.
  const LevelData& level_;
  std::array<int, kCellCount> first_{};
  std::vector<int> cells_;  // by node
  std::vector<std::vector<Edge>> edges_;

  std::vector<int> order_;
  std::vector<int> low_;
  std::vector<int> components_;
  std::vector<int> stack_;
  int counter_ = 0;
  int componentCount_ = 0;
};

// The sets are compared whole, so a loop that mixes kinds, or that also passes through glass, gets
// the general wording.
std::string_view WhatLoops(const std::set<Wait>& waits) {
  if (waits == std::set{Wait::Chain}) return "chains hold one another in a loop";
  if (waits == std::set{Wait::Key}) return "keys and padlocks block one another";
  if (waits == std::set{Wait::Rope}) return "a rope waits for its own end";
  return "links block one another";
}

class Inspection {
 public:
  explicit Inspection(const LevelData& level) : level_(level) {}

  // Callable only on a temporary, because the list is moved out at the end and the inspection is
  // spent.
  std::vector<Objection> Objections() && {
    for (const WaitGraph::Loop& loop : WaitGraph(level_, {Wait::Rope, Wait::Chain, Wait::Key}).Loops()) {
      DeadEnd("{}: {}, so none of them can ever be taken", PilesText(loop.cells), WhatLoops(loop.waits));
    }
    for (const auto& [key, padlock] : level_.keyLocks) InspectKey(key, padlock);
    for (const auto& [first, second] : level_.connections) InspectRope(first, second);
    for (const PanelData& panel : level_.glassPanels) InspectPanel(panel);
    InspectColors();
    InspectLinksInsideRuns();
    // The partition is stable so that, within the dead ends and within the warnings, the order of
    // the checks above is kept.
    std::ranges::stable_partition(objections_, &Objection::isDeadEnd);
    return std::move(objections_);
  }

 private:
  template <class... Args>
  void DeadEnd(fmt::format_string<Args...> format, Args&&... args) {
    objections_.push_back({true, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  void Warn(fmt::format_string<Args...> format, Args&&... args) {
    objections_.push_back({false, fmt::format(format, std::forward<Args>(args)...)});
  }

  const CoinData& At(CoinRef coin) const { return level_.piles[coin.cell].coins[coin.position]; }
  bool IsPileTop(CoinRef coin) const {
    return coin.position + 1 == std::ssize(level_.piles[coin.cell].coins);
  }

  // A key turns only while it and its padlock are plain coins. Only a tap on the key tests that.
  void InspectKey(CoinRef key, CoinRef padlock) {
    if (!IsRunTop(level_, key)) return;
    for (const auto& [coin, name] : {std::pair(key, "key"), std::pair(padlock, "padlock")}) {
      // A padlock inside a run is not looked for, so the type of its coin does not matter.
      if (coin == padlock && !IsRunTop(level_, padlock)) continue;
      const CoinType type = At(coin).type;
      if (type == CoinType::Shutter || type == CoinType::ShutterAlt || type == CoinType::Tnt) {
        DeadEnd(
            "pile {}: the {} is on a coin of type {}, which it keeps, and a key turns only between Normal "
            "coins",
            coin.cell, name, NameOf(type));
      } else if (type == CoinType::Hidden && IsPileTop(coin)) {
        // This case must stand before the next one, which also accepts Hidden but only warns: with
        // a coin above it, a hidden coin can still be uncovered.
        DeadEnd("pile {}: the {} is on a hidden coin at the top of its pile, which is never uncovered",
                coin.cell, name);
      } else if (type == CoinType::Hidden || type == CoinType::Ice) {
        Warn("pile {}: the {} is on a coin of type {}, so the key waits until that is {}", coin.cell, name,
             NameOf(type), type == CoinType::Ice ? "thawed" : "uncovered");
      }
    }
  }

  // The two kinds of shutter are always in opposite states, and a rope wants both ends open.
  void InspectRope(CoinRef first, CoinRef second) {
    if (!IsRunTop(level_, first) || !IsRunTop(level_, second)) return;
    // As a set, the two types match whichever end is which, and two ends of the same type shrink
    // to one element and pass.
    const std::set types{At(first).type, At(second).type};
    if (types == std::set{CoinType::Shutter, CoinType::ShutterAlt}) {
      DeadEnd("{}: a rope ties a Shutter coin to a ShutterAlt coin, which are never open together",
              PilesText({first.cell, second.cell}));
    }
  }

  // A panel breaks when the last coin on it leaves one of its piles, so one with none never does.
  void InspectPanel(const PanelData& panel) {
    // One loaded pile is enough: at height 2 over piles of 2 and 3 coins, the second has a coin on
    // the panel. A panel with no coins under it blocks nothing, so it is not reported even when it
    // never breaks.
    bool isLoaded = false;
    bool coversCoins = false;
    for (const int cell : CoveredCells(panel.cell, panel.shape)) {
      const int height = static_cast<int>(level_.piles[cell].coins.size());
      isLoaded |= height > panel.height;
      coversCoins |= height > 0 && panel.height > 0;
    }
    if (!isLoaded && coversCoins) {
      DeadEnd("pile {}: the glass panel at height {} has no coin on it, so it never breaks", panel.cell,
              panel.height);
    }
  }

  void InspectColors() {
    std::array<int, kCoinColorCount> boxes{};
    for (const CoinColor color : level_.objectives) ++boxes[static_cast<int>(color)];
    std::array<int, kCoinColorCount> coins{};
    for (const PileData& pile : level_.piles) {
      for (const CoinData& coin : pile.coins) ++coins[static_cast<int>(coin.color)];
      for (const CoinColor color : TunnelCoinsThatEnter(pile)) ++coins[static_cast<int>(color)];
    }
    for (int color = 0; color < kCoinColorCount; ++color) {
      const int wanted = boxes[color] * kBoxCapacity;
      if (coins[color] == wanted) continue;
      const std::string text =
          fmt::format("{}: {} coin{}, but {}", NameOf(static_cast<CoinColor>(color)), coins[color],
                      coins[color] == 1 ? "" : "s", BoxesText(boxes[color]));
      // Too few coins leave a box that can never be filled, while spare coins only earn a warning.
      // A colour with neither boxes nor coins has already passed as 0 against 0.
      if (coins[color] < wanted) {
        DeadEnd("{}", text);
      } else {
        Warn("{}", text);
      }
    }
  }

  static std::string BoxesText(int boxes) {
    if (boxes == 0) return "no box takes that colour";
    return fmt::format("{} {} of {} {} {}", boxes, boxes == 1 ? "box" : "boxes", kBoxCapacity,
                       boxes == 1 ? "takes" : "take", boxes * kBoxCapacity);
  }

  // A tunnel feeds its next batch after every run that leaves, and a full pile drops what does not fit. Runs
  // are taken whole here, which leaves the most room.
  static std::vector<CoinColor> TunnelCoinsThatEnter(const PileData& pile) {
    std::vector<CoinColor> coins;
    for (const CoinData& coin : pile.coins) coins.push_back(coin.color);
    std::vector<CoinColor> entered;
    auto next = pile.tunnel.begin();
    // For a pile of 1, 1, 2 from the bottom and a tunnel of 3, 3, 1, with room for all, the 2
    // leaves and both 3s enter below, then the 1s leave and the last 1 enters. A pile that is
    // empty from the start never calls on its tunnel.
    while (!coins.empty() && next != pile.tunnel.end()) {
      const CoinColor top = coins.back();
      while (!coins.empty() && coins.back() == top) coins.pop_back();
      for (const CoinColor batch = *next; next != pile.tunnel.end() && *next == batch; ++next) {
        // The loop still steps past this coin, so it is lost for good and does not wait for the
        // next batch.
        if (coins.size() == kCellCapacity) continue;
        coins.insert(coins.begin(), batch);
        entered.push_back(batch);
      }
    }
    return entered;
  }

  // The game reads a link on the top coin of its run. Lower down, the run goes with it, or without it.
  void InspectLinksInsideRuns() {
    std::vector<std::pair<CoinRef, std::string_view>> ends;
    for (const auto& [first, second] : level_.connections)
      ends.insert(ends.end(), {{first, "rope"}, {second, "rope"}});
    for (const std::vector<CoinRef>& chain : level_.chains) {
      for (const CoinRef coin : chain)
        ends.emplace_back(coin, coin == chain.front() ? "chain's anchor" : "chain");
    }
    for (const auto& [key, padlock] : level_.keyLocks)
      ends.insert(ends.end(), {{key, "key"}, {padlock, "padlock"}});
    // Sorted by coin and then by name, the warnings do not depend on the order in which the level
    // lists its links.
    std::ranges::sort(ends);
    for (const auto& [coin, name] : ends) {
      if (!IsRunTop(level_, coin))
        Warn("pile {}: a {} lies inside a run, where the game does not look for it", coin.cell, name);
    }
  }

  const LevelData& level_;
  std::vector<Objection> objections_;
};

}  // namespace

// The result owns its text, so it may outlive the level.
std::vector<Objection> CheckLevel(const LevelData& level) { return Inspection(level).Objections(); }

// Ropes and keys are left out of this graph, but glass still counts. Of several loops only the one
// with the lowest coin is returned, with each pile named once.
std::vector<int> FindChainLoop(const LevelData& level) {
  const std::vector<WaitGraph::Loop> loops = WaitGraph(level, {Wait::Chain}).Loops();
  if (loops.empty()) return {};
  return {loops.front().cells.begin(), loops.front().cells.end()};
}

}  // namespace tuppence

/*
 * Turns a recipe into piles with obstacles but no colours. A Builder fills the piles to the
 * skyline's heights and lists their slots as free; the Add steps then draw slots at random, write
 * their obstacles into the level and take those slots off the list. Once the steps are through,
 * the slots become runs, the layout is tested for jams, and a clearing order is drawn up. A step
 * that fails ends the attempt, and the caller starts afresh with the same dice running on.
 */
#include "levels/layout.h"

#include <algorithm>
#include <functional>
#include <set>

#include "levels/flaws.h"
#include "levels/glazing.h"

namespace tuppence::level_tools {
namespace {

// One budget for a whole call of Place, not for each obstacle in it.
constexpr int kTriesPerObstacle = 400;
constexpr int kShortestQueue = 2, kLongestQueue = 5;
constexpr int kShortestFuse = 4, kLongestFuse = 7;
constexpr int kShortRun = 2;

// The slots that one obstacle takes. A proposal with none has failed.
using Motif = std::vector<Slot>;

// Order is kept, because callers read the first slot as the chain's anchor or the key.
Motif Mirrored(Motif motif) {
  for (Slot& slot : motif) slot.cell = MirrorOf(slot.cell);
  return motif;
}

class Builder {
 public:
  Builder(const Recipe& recipe, Dice& dice) : recipe_(recipe), skyline_(recipe.skyline), dice_(dice) {
    level_.hard = recipe.hard != 0;
    level_.piles.resize(kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) {
      level_.piles[cell].coins.resize(skyline_.layers[cell] * kRunLength);
      for (int layer = 0; layer < skyline_.layers[cell]; ++layer) free_.insert({cell, layer});
    }
  }

  // The choosiest obstacles go first.
  std::optional<Layout> Build() && {
    // The order matters in other ways too. Panels refuse piles with tunnels, links and several
    // coin types ask where the glass lies, and splits come last so that obstacles sit on whole
    // runs.
    if (!(AddTunnels() && AddPanels() && AddChains() && AddRopes() && AddKeys() && AddHammers() && AddTnt() &&
          AddIce() && AddShutters() && AddHidden() && AddSplits())) {
      return std::nullopt;
    }
    const std::vector<Run> runs = ListRuns();
    if (CanJam(level_, runs)) return std::nullopt;
    std::vector<Run> order = ClearingOrder(level_, runs, Blockers::GiveWay, dice_);
    return Layout{std::move(level_), std::move(order)};
  }

 private:
  // With a pane at height 5, layer 0 ends at position 4 and is under it; layer 1 ends at 9 and is
  // not.
  bool IsUnderGlass(Slot slot) const { return slot.top().position < GlassHeight(level_, slot.cell); }
  CoinData& TopCoin(Slot slot) { return level_.piles[slot.cell].coins[slot.top().position]; }

  bool PileHas(int cell, CoinType type) const {
    return std::ranges::count(level_.piles[cell].coins, type, &CoinData::type) > 0;
  }

  // A pile carries at most one rope, chain, key, padlock, hammer or fuse. More would cover each other.
  bool AreUnadorned(const Motif& motif) const {
    return std::ranges::none_of(motif, [this](Slot slot) { return adorned_.contains(slot.cell); });
  }
  void Adorn(const Motif& motif) {
    for (const Slot slot : motif) adorned_.insert(slot.cell);
  }

  void SetType(Slot slot, CoinType type) {
    for (int i = 0; i < kRunLength; ++i)
      level_.piles[slot.cell].coins[slot.layer * kRunLength + i].type = type;
  }

  // Needs a free slot, since Below divides by the count. The set is sorted, so equal dice give
  // equal slots.
  Slot AnySlot() { return *std::next(free_.begin(), dice_.Below(static_cast<int>(free_.size()))); }

  // Places `count` obstacles, each on a free slot that `suits` it or on the motif that `grow` makes of a
  // slot.
  bool Place(int count, const std::function<Motif(Slot)>& grow,
             const std::function<bool(const Motif&)>& suits, const std::function<void(const Motif&)>& add) {
    const auto fits = [&](const Motif& motif) {
      return !motif.empty() && std::ranges::all_of(motif, [&](Slot slot) { return free_.contains(slot); }) &&
             suits(motif);
    };
    for (int tries = 0; count > 0 && !free_.empty() && tries < kTriesPerObstacle; ++tries) {
      const Motif motif = grow(AnySlot());
      const Motif image = Mirrored(motif);
      const bool isCentred = std::ranges::is_permutation(motif, image);
      // A pair may not share a pile with its image: `suits` checks each against what is already
      // placed, not against the other.
      const bool pairs =
          count > 1 && fits(image) &&
          std::ranges::find_first_of(motif, image, {}, &Slot::cell, &Slot::cell) == motif.end();
      // A lone slot on the axis is its own image and takes the odd one out: with 3 to place it
      // leaves 2 for a pair, with 2 it would leave 1 without a partner. Motifs of several slots
      // may be centred at any count.
      const bool keepsSymmetry = pairs || (isCentred && (count % 2 == 1 || motif.size() > 1));
      // The first 200 tries insist on symmetry; after that a lopsided spot is better than none.
      if (!fits(motif) || (!keepsSymmetry && tries < kTriesPerObstacle / 2)) continue;
      for (const Motif& placed : pairs ? std::vector{motif, image} : std::vector<Motif>{motif}) {
        for (const Slot slot : placed) free_.erase(slot);
        add(placed);
        --count;
      }
    }
    return count <= 0;
  }

  bool PlaceSingles(int count, const std::function<bool(Slot)>& suits, const std::function<void(Slot)>& add) {
    return Place(
        count, [](Slot slot) { return Motif{slot}; }, [&](const Motif& motif) { return suits(motif[0]); },
        [&](const Motif& motif) { add(motif[0]); });
  }

  // Links stay clear of glass, where they can be followed by eye.
  bool IsPlainToSee(Slot a, Slot b) const {
    return skyline_.ShowsLink(a, b) && !IsUnderGlass(a) && !IsUnderGlass(b);
  }

  std::vector<Slot> Neighbours(Slot slot) {
    std::vector<Slot> slots;
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int across = std::abs(ColumnOf(cell) - ColumnOf(slot.cell));
      const int along = std::abs(RowOf(cell) - RowOf(slot.cell));
      // Takes the diagonal cells and those two columns away in the same row. The layer is the
      // slot's own or the one below; -1, or a layer above the top of a lower pile, is not in
      // free_, so Place turns it down.
      if (across > 0 && across + along == 2) slots.push_back({cell, slot.layer - dice_.Below(2)});
    }
    dice_.Shuffle(slots);
    return slots;
  }

  bool AddTunnels() {
    const int queue = dice_.Between(kShortestQueue, kLongestQueue);
    const bool placed = PlaceSingles(
        recipe_.tunnel, [&](Slot slot) { return slot.layer == 0 && skyline_.ShowsTunnel(slot.cell); },
        [&](Slot slot) {
          level_.piles[slot.cell].tunnel.resize(queue * kRunLength);
          // Strikes out the whole pile, not just its lowest slot, so nothing placed later lands on
          // it.
          std::erase_if(free_, [slot](Slot other) { return other.cell == slot.cell; });
        });
    std::size_t coins = 0;
    for (const PileData& pile : level_.piles) coins += pile.coins.size() + pile.tunnel.size();
    // Later steps add no coins, so a total that does not divide into full boxes can only be given
    // up here.
    return placed && coins % kBoxCapacity == 0;
  }

  bool AddPanels() {
    int count = recipe_.glass;
    // AddGlass gives back 0, 1 or 2, and may pair only while two are wanted, so count cannot fall
    // below 0.
    for (int tries = 0; count > 0 && tries < kTriesPerObstacle; ++tries)
      count -= AddGlass(level_, count > 1, dice_);
    return count == 0;
  }

  bool AddChains() {
    const auto grow = [&](Slot anchor) {
      Motif motif{anchor};
      std::vector<Slot> ends = Neighbours(anchor);
      // On the axis the chain gets one end and its mirror image, which makes the whole motif
      // centred.
      if (MirrorOf(anchor.cell) == anchor.cell) ends = {ends[0], Mirrored(ends)[0]};
      const auto count = std::min<std::ptrdiff_t>(std::ssize(ends), dice_.Between(2, 3));
      motif.insert(motif.end(), ends.begin(), ends.begin() + count);
      return motif;
    };
    const auto suits = [&](const Motif& motif) {
      return motif[0].layer > 0 && AreUnadorned(motif) && std::ranges::all_of(motif, [&](Slot end) {
               return end == motif[0] || IsPlainToSee(motif[0], end);
             });
    };
    return Place(recipe_.chain, grow, suits, [&](const Motif& motif) {
      // The anchor goes in first; AwaitedCoins relies on that when it skips a chain's first coin.
      std::ranges::transform(motif, std::back_inserter(level_.chains.emplace_back()), &Slot::top);
      Adorn(motif);
    });
  }

  // A slanting rope is visible only on top.
  bool AddRopes() {
    return Place(
        recipe_.rope,
        [&](Slot slot) {
          return Motif{slot, Neighbours(slot)[0]};
        },
        [&](const Motif& ends) {
          const bool isLevel = RowOf(ends[0].cell) == RowOf(ends[1].cell);
          return (isLevel || skyline_.DepthOf(ends[0]) + skyline_.DepthOf(ends[1]) == 0) &&
                 IsPlainToSee(ends[0], ends[1]) && AreUnadorned(ends);
        },
        [&](const Motif& ends) {
          level_.connections.push_back({ends[0].top(), ends[1].top()});
          Adorn(ends);
        });
  }

  // The key has to be dug for, and the padlock holds down more than its own run.
  bool AddKeys() {
    return Place(
        recipe_.key,
        [&](Slot key) {
          return Motif{key, AnySlot()};
        },
        [&](const Motif& pair) {
          const Slot key = pair[0], padlock = pair[1];
          // The second slot is drawn blindly, so it may be in the key's own pile, which gives 0,
          // or straight in front of or behind it.
          const int apart = std::abs(key.cell - padlock.cell);
          return apart != 0 && apart != kToPileInFront && skyline_.DepthOf(key) > 0 && skyline_.Shows(key) &&
                 skyline_.DepthOf(padlock) == 0 && padlock.layer > 0 && AreUnadorned(pair);
        },
        [&](const Motif& pair) {
          level_.keyLocks.push_back({pair[0].top(), pair[1].top()});
          Adorn(pair);
        });
  }

  bool AddHammers() {
    return PlaceSingles(
        recipe_.hammer,
        [&](Slot slot) {
          return skyline_.DepthOf(slot) == 1 && skyline_.Shows(slot) && !IsUnderGlass(slot) &&
                 AreUnadorned({slot});
        },
        [&](Slot slot) {
          TopCoin(slot).hasHammer = true;
          Adorn({slot});
        });
  }

  bool AddTnt() {
    level_.tnt.resize(recipe_.tnt);
    for (int& fuse : level_.tnt) fuse = dice_.Between(kShortestFuse, kLongestFuse);
    return PlaceSingles(
        recipe_.tnt,
        [&](Slot slot) { return skyline_.HasRoomBelow(slot) && !IsUnderGlass(slot) && AreUnadorned({slot}); },
        [&](Slot slot) {
          SetType(slot, CoinType::Tnt);
          Adorn({slot});
        });
  }

  // Ice or a shutter at the very bottom would mostly decide the last move of a level, by luck. Under glass,
  // ice is hard to make out.
  bool AddIce() {
    return PlaceSingles(
        recipe_.ice,
        [&](Slot slot) {
          return slot.layer > 0 && !PileHas(slot.cell, CoinType::Ice) && !IsUnderGlass(slot);
        },
        [&](Slot slot) { SetType(slot, CoinType::Ice); });
  }

  bool AddShutters() {
    // Flips after each placement, so a mirrored pair gets one of either kind.
    CoinType type = CoinType::Shutter;
    return PlaceSingles(
        recipe_.shutter, [](Slot slot) { return slot.layer > 0; },
        [&](Slot slot) {
          SetType(slot, type);
          type = type == CoinType::Shutter ? CoinType::ShutterAlt : CoinType::Shutter;
        });
  }

  // The conditions match flaws that InspectPile and InspectPanel would report; whether two hidden
  // runs share a colour can be told only after colouring.
  bool AddHidden() {
    return PlaceSingles(
        recipe_.hidden, [&](Slot slot) { return skyline_.DepthOf(slot) > 0 && !IsUnderGlass(slot); },
        [&](Slot slot) { SetType(slot, CoinType::Hidden); });
  }

  bool AddSplits() {
    return PlaceSingles(
        recipe_.split, [](Slot slot) { return slot.layer > 0; }, [&](Slot slot) { split_.insert(slot); });
  }

  std::vector<Run> ListRuns() const {
    std::vector<Run> runs;
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (int layer = 0; layer < skyline_.layers[cell]; ++layer) {
        // A split layer 2 becomes a run of 3 from position 10 and a run of 2 from 13.
        const int lower = split_.contains({cell, layer}) ? kRunLength - kShortRun : kRunLength;
        runs.push_back({cell, layer * kRunLength, lower});
        if (lower < kRunLength) runs.push_back({cell, runs.back().end(), kShortRun});
      }
      // Positions count from the tunnel's front, so inTunnel is what tells these from the runs of
      // the pile itself.
      for (int front = 0; front < std::ssize(level_.piles[cell].tunnel); front += kRunLength) {
        runs.push_back({.cell = cell, .bottom = front, .inTunnel = true});
      }
    }
    return runs;
  }

  const Recipe& recipe_;
  const Skyline& skyline_;
  Dice& dice_;
  LevelData level_;
  std::set<Slot> free_;
  std::set<Slot> split_;
  std::set<int> adorned_;
};

}  // namespace

std::optional<Layout> LayOut(const Recipe& recipe, Dice& dice) { return Builder(recipe, dice).Build(); }

}  // namespace tuppence::level_tools

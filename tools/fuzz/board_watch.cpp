/*
 * Checks a game in play by comparing its state from one look to the next. Sighting::Take copies
 * board, result screen and credits into plain values; Look holds them against last_, the previous
 * sighting, and then replaces it. Totals such as served_, livesCharged_ and rewardPaid_ run over
 * one attempt, from Begin when a board appears to EndAttempt when it gives way. A broken rule
 * reaches Fail, which throws unless that check is switched off, so the code after a failed check
 * must still work when Fail returns.
 */
#include "fuzz/board_watch.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/parse.h"
#include "engine/core/saturating.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/board/obstacles/glass_queries.h"
#include "game/board/obstacles/tunnel.h"
#include "game/foundation/booster_kind.h"
#include "game/foundation/current_game.h"
#include "game/foundation/game_config.h"
#include "game/foundation/level_context.h"
#include "game/foundation/mosk_remote_config.h"
#include "game/levels/board_geometry.h"
#include "game/meta/boosters/booster.h"
#include "game/meta/boosters/booster_popup.h"
#include "game/meta/level/debt.h"
#include "game/meta/level/level.h"
#include "game/meta/result/result_popup.h"
#include "game/meta/result/reward_dial.h"
#include "game/shop/shop_controller.h"

namespace tuppence::fuzz {
namespace {

using CoinSeen = Sighting::CoinSeen;

// Generation in the upper half and index in the lower: generation 2, index 5 gives 0x200000005.
// Two objects that use the same index in turn thus stay apart between looks. Look takes 0 to mean
// that there is no board.
std::uint64_t Key(ObjectId id) { return std::uint64_t{id.generation} << 32 | id.index; }

constexpr const char* kPlaceNames[] = {"a pile", "a holder", "a box", "the bin"};

std::string Describe(std::uint64_t coin, const CoinSeen& seen) {
  return fmt::format(
      "coin {:x} in {}{}", coin, kPlaceNames[static_cast<int>(seen.place)],
      seen.place == Place::Pile ? fmt::format(" (cell {}, position {})", seen.cell, seen.position) : "");
}

bool HeldFast(const Coin& coin) { return coin.isShutterOn || coin.isLocked || coin.isChained; }

// Holders only ever empty into a box of their colour, so what they and the boxes hold counts as served.
// During a box change a full box may be the one that leaves, so full boxes do not count then.
bool WinIsCertain(const Board& board) {
  if (board.outcome() == Board::Outcome::Won) return true;
  std::map<CoinColor, int> owed;
  for (const CoinColor color : board.boxes().colors()) owed[color] += kBoxCapacity;
  const auto serve = [&owed](const Cell& cell) {
    // Colours that no objective asks for go below zero, which does no harm, as the test is for
    // zero or less.
    for (const Handle<Coin>& coin : cell.coins) --owed[coin->color];
  };
  for (const Handle<Cell>& box : board.boxes().cells()) {
    if (box && !(board.nextObjectiveLoading() && box->isFull())) serve(*box);
  }
  for (const Handle<BufferCell>& holder : board.bufferBoard->cells) serve(*holder);
  return std::ranges::all_of(owed, [](const auto& entry) { return entry.second <= 0; });
}

void SeeBoard(const Board& board, Sighting& sighting) {
  const auto see = [&](const Handle<Coin>& coin, CoinSeen seen) {
    // A coin met twice keeps its first sighting and is counted for CheckCoins to report.
    if (!sighting.coins.emplace(Key(coin.id()), seen).second) ++sighting.doubleListings;
  };
  std::set<std::uint64_t> pickable;
  if (board.boosterCoinPickerActivated()) {
    for (const Handle<Coin>& coin : board.coinsToScale()) pickable.insert(Key(coin.id()));
  }
  for (const Handle<Cell>& cell : board.boardCells) {
    int position = 0;
    for (const Handle<Coin>& coin : cell->coins) {
      // A binned coin is skipped here because the bin's own list is read below; seeing it in both
      // would count as a double listing. Positions close up over it.
      if (coin->inBin) continue;
      see(coin, {.place = Place::Pile,
                 .cell = cell->index,
                 .position = position++,
                 .type = coin->type,
                 .underGlass = IsAnyGlassPanelOnTop(*coin),
                 .heldFast = HeldFast(*coin),
                 .pickable = pickable.contains(Key(coin.id()))});
    }
    if (cell->tunnel) sighting.tunnelCoins += static_cast<int>(cell->tunnel->tunnelCoins().size());
    for (const Handle<GlassPanel>& panel : cell->glassPanels)
      sighting.panels[cell->index].push_back(Key(panel.id()));
  }
  for (const Handle<BufferCell>& holder : board.bufferBoard->cells) {
    for (const Handle<Coin>& coin : holder->coins) see(coin, {.place = Place::Holder});
    sighting.blockedHolders += holder->isBlocked();
  }
  for (const Handle<Cell>& box : board.boxes().cells()) {
    if (box) {
      for (const Handle<Coin>& coin : box->coins) see(coin, {.place = Place::Box});
    }
  }
  for (const Handle<Coin>& coin : board.bufferBoard->trashCan->coins) see(coin, {.place = Place::Bin});

  sighting.board = Key(board.id());
  sighting.holders = static_cast<int>(board.bufferBoard->cells.size());
  sighting.doubleHolder = board.boosterDoubleHolderActivated();
  sighting.pickerArmed = board.boosterCoinPickerActivated();
  sighting.outcome = board.outcome();
  sighting.winCertain = WinIsCertain(board);
  sighting.decided =
      sighting.winCertain || board.outcome() != Board::Outcome::Playing || board.HasCoinInBin();
}

void SeeResult(Sighting& sighting) {
  const Handle<ResultPopup> result = ResultPopup::ActivePopup;
  sighting.resultOpen = ResultPopup::isOpen();
  if (!sighting.resultOpen) return;
  sighting.resultShowsWin = result->successArea->activeSelf();
  sighting.keepPlayingPrice = ParseNumber<int>(result->keepPlayingPriceText->text()).value_or(0);
}

void SeeCredits(Sighting& sighting) {
  // What is owed counts as already there, so a credit is seen when it is promised, and its landing
  // changes nothing.
  sighting.money = SaturatingSum(CurrentGame::money(), Debt::Outstanding(Goods::Coins));
  // Lives beyond the most are lost as they land, as the rules want.
  sighting.lives = std::min(CurrentGame::lives() + Debt::Outstanding(Goods::Lives), CurrentGame::kMaxLives);
  sighting.infiniteLives = CurrentGame::infiniteLives();
  sighting.level = LevelContext::selectedIndex();
  sighting.moved = CurrentGame::movedOnceOnCurrentLevel();
  for (int i = 0; i < kBoosterTypeCount; ++i) {
    const auto type = static_cast<BoosterType>(i);
    sighting.boosters[i] = CurrentGame::boosterCount(type) + Debt::Outstanding(GoodsOf(type));
    sighting.claimed[i] = BoosterKind::Of(type).isClaimed();
    if (Level::Instance) sighting.unlockLevels[i] = Level::Instance->booster(type).unlockLevel;
  }
  if (ShopController::Instance) sighting.transactions = ShopController::GetAllTransactions().size();
}

// The reward, or the reward that an advert has multiplied.
bool IsWinReward(long amount) {
  // Were the reward 40 and the factor of the only zone 2, both 40 and 80 would pass and 60 would
  // not.
  const int reward = MoskRemoteConfig::coinPerLevel();
  return amount == reward || std::ranges::any_of(RewardDial::kZones, [&](const RewardDial::Zone& zone) {
           return amount == Saturated(double{zone.factor} * reward);
         });
}

}  // namespace

Sighting Sighting::Take() {
  Sighting sighting;
  if (const Handle<Board> board = Board::Instance; board && board->bufferBoard) SeeBoard(*board, sighting);
  SeeResult(sighting);
  SeeCredits(sighting);
  return sighting;
}

BoardWatch::BoardWatch(const Rig& game) : game_(game) { on_.fill(true); }

// Takes the name of a whole invariant or of one check, written as invariant, dot, check. Either
// goes into off_, where Fail looks up the full form.
void BoardWatch::SwitchOff(std::string_view name) {
  for (int i = 0; i < kInvariantCount; ++i) {
    if (name == kNames[i]) on_[i] = false;
  }
  off_.emplace(name);
}

void BoardWatch::Fail(Invariant invariant, std::string_view check, const std::string& what) const {
  const std::string name = fmt::format("{}.{}", kNames[invariant], check);
  if (on_[invariant] && !off_.contains(name)) throw std::runtime_error(fmt::format("[{}] {}", name, what));
}

void BoardWatch::ReportDeadBoard(const std::string& position) const {
  Fail(Outcome, "dead", "a board on which no tap changes anything is left playing: " + position);
}

void BoardWatch::Look() {
  ++looks_;
  const Sighting now = Sighting::Take();
  CheckErrors();
  // Runs before a change of board is handled, so that a life or reward booked in the same look
  // still counts towards the attempt that ends.
  CheckCredits(now);
  // The first look at a new board only sets the totals: last_ describes another board, and its
  // coins cannot be compared with these.
  if (now.board != last_.board) {
    if (last_.board != 0) EndAttempt(now);
    Begin(now);
  } else if (now.board != 0) {
    if (now.outcome != last_.outcome) {
      wins_ += now.outcome == Board::Outcome::Won;
      losses_ += now.outcome == Board::Outcome::Lost;
    }
    CheckCoins(now);
    CheckCover(now);
    CheckBoosters(now);
    CheckOutcome(now);
  }
  movedEver_ |= now.moved;
  // Held apart from last_ because AcceptCredits can refresh that one between looks, and EndAttempt
  // goes by the value at the last look.
  infiniteLives_ = now.infiniteLives;
  last_ = now;
}

// Takes the credits as they stand for the new baseline, so the next look does not question what
// changed until now. The board part of last_ stays.
void BoardWatch::AcceptCredits() { SeeCredits(last_); }

void BoardWatch::Begin(const Sighting& now) {
  served_ = 0;
  total_ = static_cast<int>(now.coins.size()) + now.tunnelCoins;
  livesCharged_ = 0;
  movedEver_ = false;
  rewardPaid_ = 0;
}

void BoardWatch::EndAttempt(const Sighting& now) const {
  // Leaving after a move counts as a loss, unless the win was certain by then. last_ is the final
  // look at the old board; now already belongs to what follows it.
  const bool lost = last_.outcome == Board::Outcome::Lost || (movedEver_ && !last_.winCertain);
  const bool infinite = infiniteLives_ > 0;
  // rewardPaid_ sums the rises of the purse during the attempt, so a reward paid in parts is
  // judged whole.
  if (last_.outcome == Board::Outcome::Won && !IsWinReward(rewardPaid_)) {
    Fail(Credits, "reward",
         fmt::format("a win's reward of {} is paid {}", MoskRemoteConfig::coinPerLevel(), rewardPaid_));
  }
  if (last_.winCertain && livesCharged_ > 0)
    Fail(Credits, "won-life", "a life is charged for a level that was won");
  if (livesCharged_ > 1)
    Fail(Credits, "lives-once", fmt::format("one attempt costs {} lives", livesCharged_));
  if (infinite && livesCharged_ > 0) Fail(Credits, "infinite", "a life is charged under infinite lives");
  if (lost && !infinite && last_.lives > 0 && livesCharged_ == 0)
    Fail(Credits, "loss-free", "a lost level costs no life");
  for (int i = 0; i < kBoosterTypeCount; ++i) {
    // Concerns only the booster that unlocks at the level just left, and only once a higher level
    // is selected: by then it must be claimed.
    if (last_.level == last_.unlockLevels[i] && now.level > last_.level && !now.claimed[i])
      Fail(Credits, "gift", fmt::format("the free booster {} is lost when its level is left", i));
  }
}

void BoardWatch::CheckErrors() const {
  if (!game_.firstError().empty()) Fail(Errors, "logged", "an error is logged: " + game_.firstError());
  if (CaughtErrorCount() > 0) Fail(Errors, "caught", "an error is caught");
}

void BoardWatch::CheckCoins(const Sighting& now) {
  if (now.doubleListings > 0)
    Fail(Coins, "twice", fmt::format("{} coins are in two places", now.doubleListings));
  for (const auto& [coin, seen] : last_.coins) {
    if (now.coins.contains(coin)) continue;
    // Only a box may take coins away with it. If this check is off, the coin still counts as
    // served, which keeps the total below in balance.
    if (seen.place != Place::Box) Fail(Coins, "vanished", Describe(coin, seen) + " has vanished");
    ++served_;
  }
  int arrivals = 0;
  for (const auto& [coin, seen] : now.coins) {
    if (last_.coins.contains(coin)) continue;
    if (seen.place != Place::Pile) Fail(Coins, "nowhere", Describe(coin, seen) + " comes from nowhere");
    ++arrivals;
  }
  if (arrivals != last_.tunnelCoins - now.tunnelCoins)
    Fail(Coins, "tunnel",
         fmt::format("{} coins arrive as {} leave the tunnels", arrivals,
                     last_.tunnelCoins - now.tunnelCoins));
  // Coins in sight, in tunnels and served must add up to the number at the start: of 30 coins, 24,
  // 3 and 3 pass.
  const int counted = static_cast<int>(now.coins.size()) + now.tunnelCoins + served_;
  if (counted != total_) Fail(Coins, "count", fmt::format("{} coins are left of {}", counted, total_));
}

void BoardWatch::CheckCover(const Sighting& now) const {
  std::map<int, std::pair<int, std::uint64_t>> heads;  // by cell: the highest that left
  std::map<int, int> tops;
  for (const auto& [coin, seen] : last_.coins) {
    if (seen.place != Place::Pile) continue;
    tops[seen.cell] = std::max(tops[seen.cell], seen.position);
    const auto later = now.coins.find(coin);
    // Judged by the last look, since the picker may be off again once the coin has moved.
    const bool picked = last_.pickerArmed && seen.pickable;
    if (later == now.coins.end() || later->second.place != Place::Pile) {
      if (seen.underGlass && !picked)
        Fail(Cover, "glass", Describe(coin, seen) + " is taken from under glass");
      auto& head = heads.try_emplace(seen.cell, -1, 0).first->second;
      if (seen.position > head.first) head = {seen.position, coin};
    } else if (seen.underGlass && !later->second.underGlass && now.panels.contains(seen.cell) &&
               last_.panels.at(seen.cell) == now.panels.at(seen.cell)) {
      Fail(Cover, "lifted",
           Describe(coin, seen) + " is no longer under the glass panel that still stands over it");
    }
  }
  // Several coins may leave a pile between two looks, so only the highest of them is held to these
  // rules. With positions 0 to 4, taking 3 and 4 gives head 4, equal to the top, and passes;
  // taking 3 alone gives head 3 and fails as buried. The picker excuses only the last rule, not
  // the first two.
  for (const auto& [cell, head] : heads) {
    const CoinSeen& seen = last_.coins.at(head.second);
    const std::string coin = Describe(head.second, seen) + (last_.pickerArmed ? " (by the coin picker)" : "");
    if (seen.heldFast) Fail(Cover, "held", coin + " is taken while shut, padlocked or chained");
    if (seen.type == CoinType::Ice) Fail(Cover, "frozen", coin + " is taken while frozen");
    if (head.first != tops[cell] && !(last_.pickerArmed && seen.pickable))
      Fail(Cover, "buried", coin + " is taken from under other coins");
  }
}

void BoardWatch::CheckBoosters(const Sighting& now) const {
  const bool keptPlaying = last_.outcome == Board::Outcome::Lost && now.outcome == Board::Outcome::Playing;
  // Playing on after a loss brings two holders that no booster pays for: going from 5 to 7 then
  // counts as 0 added, while 5 to 6 without a loss counts as 1.
  const int holdersAdded = now.holders - last_.holders - (keptPlaying ? 2 : 0);
  bool picked = false;
  for (const auto& [coin, seen] : last_.coins) {
    const auto later = now.coins.find(coin);
    picked |= seen.pickable && later != now.coins.end() && later->second.place == Place::Box;
  }
  // The index is the BoosterType: added holder, double holder, coin picker. Disarming the picker
  // counts as use only if a coin it could pick now lies in a box, so calling it off must cost
  // nothing.
  const std::array<bool, kBoosterTypeCount> used{holdersAdded > 0, !last_.doubleHolder && now.doubleHolder,
                                                 last_.pickerArmed && !now.pickerArmed && picked};
  if (holdersAdded > 1) Fail(Boosters, "holders", fmt::format("{} holders are added at once", holdersAdded));
  for (int i = 0; i < kBoosterTypeCount; ++i) {
    // A used booster must drop by exactly one, and an unused one may not drop; rises are left to
    // CheckCredits.
    const int change = now.boosters[i] - last_.boosters[i];
    if (used[i] && change != -1)
      Fail(Boosters, "unpaid", fmt::format("booster {} is used, and its count changes by {}", i, change));
    if (!used[i] && change < 0) Fail(Boosters, "wasted", fmt::format("booster {} is spent for nothing", i));
    if (change < 0 && last_.decided)
      Fail(Boosters, "decided", fmt::format("booster {} is spent when the outcome is certain", i));
  }
}

void BoardWatch::CheckOutcome(const Sighting& now) const {
  if (now.resultOpen && now.resultShowsWin && now.outcome != Board::Outcome::Won)
    Fail(Outcome, "win-screen", "a win screen is live over a board that has not won");
  if (now.resultOpen && !now.resultShowsWin && (now.outcome != Board::Outcome::Lost || now.winCertain))
    Fail(Outcome, "loss-screen", "a loss screen is live over a board that wins");
  const bool keptPlaying = last_.outcome == Board::Outcome::Lost && now.outcome == Board::Outcome::Playing;
  // Coins are compared only if a result was open at both looks, because the last moves may still
  // end in the look where it opens, and playing on sets the board going again.
  if (!last_.resultOpen || !now.resultOpen || keptPlaying) return;
  for (const auto& [coin, seen] : last_.coins) {
    const auto later = now.coins.find(coin);
    if (later != now.coins.end() && (later->second.place != seen.place || later->second.cell != seen.cell))
      Fail(Outcome, "behind-result", Describe(coin, seen) + " moves behind a result screen");
  }
}

// Each change of the purse, the lives or the stock of boosters has a cause that the rules allow.
void BoardWatch::CheckCredits(const Sighting& now) {
  if (looks_ == 1) return;                             // the first launch pays the new player's purse
  if (now.transactions != last_.transactions) return;  // the store; the kills check its books
  const bool keptPlaying = now.board == last_.board && last_.outcome == Board::Outcome::Lost &&
                           now.outcome == Board::Outcome::Playing;
  const int livesChange = now.lives - last_.lives;

  // The price is taken from the last look because the popup may be closed by now.
  long price = keptPlaying ? last_.keepPlayingPrice : 0;
  for (int i = 0; i < kBoosterTypeCount; ++i) {
    const int change = now.boosters[i] - last_.boosters[i];
    // A gift is told by its claim: the count rises by one as the claimed flag turns true, and
    // nothing is added to the price.
    const bool claim = change == 1 && !last_.claimed[i] && now.claimed[i];
    if (change == BoosterPopup::kPackSize) {
      price += BoosterKind::Of(static_cast<BoosterType>(i)).price();
    } else if (change > 0 && !claim) {
      Fail(Credits, "boosters", fmt::format("{} of booster {} come from nowhere", change, i));
    }
  }
  // A rise to the most lives counts as bought only if the purse fell too; otherwise it adds
  // nothing to the price.
  if (livesChange > 0 && now.lives == CurrentGame::kMaxLives && now.money < last_.money)
    price += gameConfig().lifeCost;  // a refill

  const long moneyChange = static_cast<long>(now.money) - last_.money;
  if (moneyChange > 0) {
    // Owed from the moment the win's screen opens, and paid as its coins land.
    const bool won = last_.outcome == Board::Outcome::Won || now.outcome == Board::Outcome::Won ||
                     (last_.resultOpen && last_.resultShowsWin);
    if (!won) Fail(Credits, "coins", fmt::format("{} coins come from nowhere", moneyChange));
    rewardPaid_ += moneyChange;
  } else if (moneyChange != -price) {
    // With a price of 100, a purse that goes from 250 to 150 passes and one that stays at 250
    // fails. With nothing bought, it must not change.
    Fail(Credits, "charge", fmt::format("what costs {} is charged {}", price, -moneyChange));
  }

  if (livesChange < -1)
    Fail(Credits, "lives-at-once",
         fmt::format("{} lives are taken at once, from {}", -livesChange, last_.lives));
  // Counts the looks in which lives fell, not the lives; a larger drop is reported above.
  if (livesChange < 0) ++livesCharged_;
  if (now.infiniteLives > last_.infiniteLives)
    Fail(Credits, "infinite-free", "infinite lives come from nowhere");
}

}  // namespace tuppence::fuzz

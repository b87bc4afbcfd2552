#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/rig.h"
#include "game/board/board.h"
#include "game/foundation/booster_type.h"

namespace tuppence::fuzz {

// Where a coin's data is.
enum class Place { Pile, Holder, Box, Bin };

// What the rules need to know of the game at one moment.
struct Sighting {
  struct CoinSeen {
    Place place = Place::Pile;
    int cell = -1;     // of a pile
    int position = 0;  // in the pile, not counting the coins in the bin
    CoinType type = CoinType::Normal;
    bool underGlass = false;
    bool heldFast = false;  // shut, padlocked or a chain's anchor
    bool pickable = false;  // listed by the armed coin picker
  };

  static Sighting Take();

  std::uint64_t board = 0;  // 0 without one
  std::map<std::uint64_t, CoinSeen> coins;
  int doubleListings = 0;
  int tunnelCoins = 0;
  std::map<int, std::vector<std::uint64_t>> panels;  // by cell
  int holders = 0;
  int blockedHolders = 0;
  bool doubleHolder = false;
  bool pickerArmed = false;
  Board::Outcome outcome = Board::Outcome::Playing;
  bool decided = false;  // the outcome is certain, whether or not it has been declared
  bool winCertain = false;
  bool resultOpen = false;
  bool resultShowsWin = false;
  int keepPlayingPrice = 0;  // as the loss screen shows it
  int level = 0;
  bool moved = false;  // since the level started, or since it was last charged for

  // Each with what is owed for it.
  int money = 0;
  int lives = 0;
  int infiniteLives = 0;
  std::array<int, kBoosterTypeCount> boosters{};
  std::size_t transactions = 0;
  std::array<bool, kBoosterTypeCount> claimed{};  // the free booster of the unlock
  std::array<int, kBoosterTypeCount> unlockLevels{};
};

// Compares each sighting with the last and throws at the first rule that the change breaks. Each invariant
// can be switched off, for a run over a fault that is known and being mended.
class BoardWatch {
 public:
  enum Invariant { Coins, Cover, Boosters, Outcome, Errors, Credits };
  static constexpr int kInvariantCount = 6;
  static constexpr const char* kNames[] = {"coins", "cover", "boosters", "outcome", "errors", "credits"};

  explicit BoardWatch(const Rig& game);

  // Takes a sighting, and compares it with the last.
  void Look();
  // Takes the purse, lives and boosters as they are, after a change that is not the game's.
  void AcceptCredits();
  // Called when the player has tried every pile in vain.
  void ReportDeadBoard(const std::string& position) const;

  // An invariant, such as "cover", or one of its checks, such as "cover.lifted".
  void SwitchOff(std::string_view name);
  const Sighting& last() const { return last_; }
  long looks() const { return looks_; }
  long wins() const { return wins_; }
  long losses() const { return losses_; }

 private:
  void Fail(Invariant invariant, std::string_view check, const std::string& what) const;
  void Begin(const Sighting& now);
  void EndAttempt(const Sighting& now) const;
  void CheckCoins(const Sighting& now);
  void CheckCover(const Sighting& now) const;
  void CheckBoosters(const Sighting& now) const;
  void CheckOutcome(const Sighting& now) const;
  void CheckErrors() const;
  void CheckCredits(const Sighting& now);

  const Rig& game_;
  std::array<bool, kInvariantCount> on_{};
  std::set<std::string, std::less<>> off_;
  Sighting last_;
  int served_ = 0;  // coins that left with their closed boxes
  int total_ = 0;
  // Of the attempt at the board in play.
  int livesCharged_ = 0;
  bool movedEver_ = false;
  int infiniteLives_ = 0;  // as the game last had them, whatever the player's store says since
  long rewardPaid_ = 0;
  long looks_ = 0;
  long wins_ = 0;
  long losses_ = 0;
};

}  // namespace tuppence::fuzz

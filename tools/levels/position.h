#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/levels/board_geometry.h"
#include "game/levels/level_data.h"

namespace tuppence::level_tools {

enum class Outcome { Open, Won, Lost };

// A level in play with everything at rest: the board's rules without motion or boosters. It is exact for
// levels in which FindFlaws finds nothing, and cheap to copy. The level must outlive it.
class Position {
 public:
  // Keys and chain ends both release a held coin: a padlock or a chain's anchor.
  enum class Token : std::uint8_t { None, Hammer, Rope, Held, Releases };

  struct Coin {
    CoinColor color : 8;
    CoinType type : 8;
    Token token = Token::None;
    std::uint8_t link = 0;  // the other cell of a rope, or the number of a hold
  };

  struct Holder {
    CoinColor color{};
    int count = 0;

    bool IsStartedWith(CoinColor coin) const { return count > 0 && count < kHolderCapacity && color == coin; }
  };

  explicit Position(const LevelData& level);

  bool Accepts(int cell) const;
  // The tap must be one that is accepted.
  void Tap(int cell);

  Outcome outcome() const { return outcome_; }
  std::span<const Coin> CoinsOf(int cell) const { return {piles_[cell].coins.data(), piles_[cell].size}; }
  int FuseOf(int cell) const { return piles_[cell].fuse; }
  // Box 0 is the open one, box 1 the one that waits.
  bool BoxWants(int box, CoinColor color) const;
  bool JoinsHolder(CoinColor color) const;
  // Without those that are still in a case.
  std::span<const Holder> holders() const { return std::span(holders_).first(openHolders_); }
  int coinsInBox() const { return coinsInBox_; }
  int boxesClosed() const { return boxesClosed_; }
  // Equal for positions of one level that play alike.
  std::uint64_t Hash() const;

 private:
  static constexpr int kMaxLinks = 32;

  struct Pile {
    std::array<Coin, kCellCapacity> coins{};
    std::size_t size = 0;
    std::size_t glassHeight = 0;  // of the highest whole panel
    std::size_t tunnelUsed = 0;
    int iceHits = 0;
    int fuse = 0;

    const Coin& top() const { return coins[size - 1]; }
    bool isExposed() const { return size > glassHeight; }
    // Thaws or defuses the coins on top.
    void ClearTopType();
  };

  void AddLinks();
  void Mark(CoinRef coin, Token token, int link);

  bool CanLeave(const Pile& pile) const;
  bool IsPickable(const Pile& pile) const;
  void ApplyMoveEffects(int tappedCell);
  void SendRun(int cell);
  void PutInHolder(CoinColor color);
  void FeedFromTunnel(int cell);
  void UpdateGlass();
  void CloseFullBoxes();

  const LevelData* level_;
  std::array<Pile, kCellCount> piles_;
  std::array<Holder, kHolderCount> holders_;
  std::array<std::uint8_t, kMaxLinks> holds_{};        // keys or chains still on the board
  std::array<std::uint32_t, kMaxLinks> panelCells_{};  // one bit per covered cell; none once broken
  int openHolders_ = kHolderCount;
  int boxesClosed_ = 0;
  int coinsInBox_ = 0;
  bool shutterOn_ = true;
  Outcome outcome_ = Outcome::Open;
};

}  // namespace tuppence::level_tools

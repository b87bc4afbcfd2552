#pragma once

#include <string_view>

namespace tuppence {

// What the board needs from the game around it.
class BoardHost {
 public:
  // The level has been built, but the player has no life to play it with.
  virtual void OnOutOfLives() = 0;
  virtual void AnnounceHardLevel() = 0;
  // `reason` is "success", or the name of a CoinType.
  virtual void ShowResult(bool success, int timeSpent, std::string_view reason) = 0;

  virtual void SetDoubleHolderAvailable(bool available) = 0;
  virtual bool boosterButtonsUpdating() const = 0;
  // The coin picker has been used.
  virtual void ResetBoosterButtons() = 0;
  // The armed picker's list has changed with the board.
  virtual void ShowCoinsToPick(bool any) = 0;

 protected:
  ~BoardHost() = default;
};

}  // namespace tuppence

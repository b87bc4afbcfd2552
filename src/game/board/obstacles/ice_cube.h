#pragma once

#include <array>
#include <vector>

#include "game/board/cell.h"

namespace tuppence {

// A block that freezes a stretch of coins until three hits have broken it. Its origin is its lowest coin's.
class IceCube : public Component {
 public:
  static constexpr int kHitsToBreak = 3;

  void Init(Cell& cell, const Coins& frozen);
  // Rides along when the pile is lifted, lowered or nudged.
  void LateUpdate() override;

  void HitIce();
  void ShakeItem();
  void DestroyIceCube();
  // For a frozen coin that leaves along with its run.
  void Release(Coin& coin);

  // One for each stage, shown from the last to the first. Their meshes are made for five coins: blend shape 0
  // adds ten coins at weight 100, and blend shape 1 takes five away.
  std::array<Handle<SceneObject>, kHitsToBreak> iceParts;

  Handle<Cell> ownerCell;
  std::vector<Handle<Coin>> iceCoins;  // lowest first
  int hitsTaken = 0;

 private:
  void FitToCoins();

  Tween shake_;
};

}  // namespace tuppence

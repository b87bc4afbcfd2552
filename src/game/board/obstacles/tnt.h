#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/ui/text.h"
#include "game/board/cell.h"

namespace tuppence {

// A bomb on a stretch of coins. While it is on top of its pile it counts the moves made elsewhere, and
// taking any of its coins defuses it. Its origin is its lowest coin's.
class TNT : public Component {
 public:
  static constexpr int kDefaultFuse = 3;

  void Init(Cell& cell, const Coins& coins, int fuseTime);
  void Update() override;
  // Rides along when the pile is lifted, lowered or nudged.
  void LateUpdate() override;

  int fuseTime() const { return fuseTime_; }
  void SetFuseTime(int moves);

  void ActivateTNT();
  // Returns whether it blew up, which it does on the move after it showed 1.
  [[nodiscard]] bool DecrementTNTFuse();
  void BlowUp();
  void DefuseBomb();
  // Takes it off the board without any effect; its coins become plain.
  void Remove();

  std::vector<Handle<ParticleSystem>> fuses;
  Handle<Text> fuseText;
  Handle<MeshRenderer> tntRenderer;  // slot 0 is tinted; white at rest

  Handle<Cell> ownerCell;
  std::vector<Handle<Coin>> tntCoins;  // lowest first

 private:
  void Pop();
  void SetScale(Vec3 scale);

  int fuseTime_ = kDefaultFuse;
  Tween pop_;
  std::optional<double> lastMoveSince_;
};

}  // namespace tuppence

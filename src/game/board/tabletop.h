#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "game/board/cell.h"
#include "game/foundation/sound_type.h"
#include "game/levels/level_data.h"

namespace tuppence {

// The scene layer of every coin's collider.
inline constexpr int kCoinLayer = 1;

// The cells and all that can be built on them, without the rules of play. The game's board and the editor's
// are both one of these. The cells' objects are its descendants.
class Tabletop : public Component {
 public:
  // Fills the empty cells.
  void CreateBoard(const LevelData& level);

  // Each covers every stretch of its type in the cell. Without fuses to hand out, a TNT gets the default.
  static void InitIceCoins(Cell& cell);
  void InitTNTCoins(Cell& cell, std::span<const int> fuses = {});
  static void CreateIceCube(Cell& cell, const Coins& groupOfIceCoins);
  static void CreateTNT(Cell& cell, const Coins& groupOfTNTCoins, int fuseTime);
  static Tunnel& InitTunnel(Cell& cell, std::vector<CoinColor> queue);
  GlassPanel& CreateGlassPanel(Cell& cell, int index, int glassPanelType, int glassMaterial);

  void ConnectCoinsWithRope(Coin& coin1, Coin& coin2, int index);
  // The anchor first, then each coin to be chained to it.
  void ConnectCoinsWithChain(const Coins& connectedCoins);
  // The look of an anchor: its ring, and the strands down its run.
  static void WrapInChains(Coin& anchor);
  static void ConnectKeyLock(Coin& key, Coin& locked, int index);

  // Tears the rope between the two; neither is tied any longer.
  static void CutRope(Coin& coin, Coin& partner);
  // Removes the chain by which this coin holds an anchor, if it does.
  static void RemoveChains(Coin& coin, SoundType sound = SoundType::Chain);

  // The coins that lie on the cells, in cell order and from the bottom up.
  Coins CoinsOnBoard() const;
  // The other end, while that is on the board.
  Coin* RopePartnerOf(const Coin& coin) const;
  Coin* KeyLockPartnerOf(const Coin& coin) const;

  Coin* CoinAtScreenPoint(Vec2 point) const;
  // The coin under the pointer.
  Coin* GetClickedCoin() const;

  std::vector<Handle<Cell>> boardCells;
  LayerMask coinLayer = MaskOf(kCoinLayer);
  std::vector<Handle<GlassPanel>> glassPanels;  // in the order they were made; broken ones read as absent

 protected:
  Collider* ColliderUnderPointer() const;
  // Lets the game case a holder for each run of hammers.
  virtual void OnHammersPlaced(int /*runCount*/) {}

 private:
  Collider* ColliderAt(Vec2 screenPoint) const;
  void InitHammer(const LevelData& level);
  void AddChain(Coin& anchor, Coin& chained);
  Coin& CoinAt(CoinRef ref) const;
  Coin* PartnerOf(const Coin& coin, int Coin::*pairNumber) const;

  std::size_t tntIndex_ = 0;
};

}  // namespace tuppence

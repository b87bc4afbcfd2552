/*
 * Builds a level on the cells and finds the coin under a point on the screen. CreateBoard works in
 * passes: it first fills every pile, along with its ice, bombs and tunnel, and then adds what
 * refers to coins by cell and position, such as hammers, ropes, chains and locks. Glass comes
 * last. Instances are made as children of their cell's object, and the cell or the tabletop keeps
 * a handle to them.
 */
#include "game/board/tabletop.h"

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "game/board/obstacles/glass_panel.h"
#include "game/board/obstacles/ice_cube.h"
#include "game/board/obstacles/tnt.h"
#include "game/board/obstacles/tunnel.h"
#include "game/board/runs.h"
#include "game/foundation/game_config.h"
#include "game/levels/hammer_runs.h"

namespace tuppence {
namespace {

constexpr float kRayLength = 1000;

}  // namespace

void Tabletop::CreateBoard(const LevelData& level) {
  for (std::size_t i = 0; i < level.piles.size(); ++i) {
    const PileData& pile = level.piles[i];
    // Piles match cells by position in the list; at() throws if the level has more piles than the
    // board has cells.
    Cell& cell = *boardCells.at(i);
    for (const CoinData& coin : pile.coins) cell.AddCoin(coin.color, coin.type);
    cell.PlaceQuestionMarks();
    InitIceCoins(cell);
    // Needs the pile's coins in place, as the bombs are found by looking for stretches of their
    // type.
    InitTNTCoins(cell, level.tnt);
    if (!pile.tunnel.empty()) InitTunnel(cell, pile.tunnel);
  }
  InitHammer(level);

  // Numbers are raised before use and so start at 1. That leaves 0 free, which the run checks read
  // as a coin without a connection.
  int ropeNumber = 0;
  for (const auto& [first, second] : level.connections)
    ConnectCoinsWithRope(CoinAt(first), CoinAt(second), ++ropeNumber);
  for (const auto& chain : level.chains) {
    Coins connected;
    for (const CoinRef ref : chain) connected.push_back(&CoinAt(ref));
    if (!connected.empty()) ConnectCoinsWithChain(connected);
  }
  int keyNumber = 0;
  for (const auto& [key, locked] : level.keyLocks) ConnectKeyLock(CoinAt(key), CoinAt(locked), ++keyNumber);
  for (const PanelData& panel : level.glassPanels) {
    CreateGlassPanel(*boardCells.at(panel.cell), panel.height, panel.shape, panel.material);
  }
}

void Tabletop::InitIceCoins(Cell& cell) {
  for (const Coins& stretch : StretchesOfType(cell, CoinType::Ice)) CreateIceCube(cell, stretch);
}

void Tabletop::InitTNTCoins(Cell& cell, std::span<const int> fuses) {
  for (const Coins& stretch : StretchesOfType(cell, CoinType::Tnt)) {
    // tntIndex_ is a member, so the fuses are dealt out across cells and not afresh for each. With
    // fuses {5, 4} and three stretches on the board, the bombs get 5, 4 and the default 3.
    CreateTNT(cell, stretch, tntIndex_ < fuses.size() ? fuses[tntIndex_++] : TNT::kDefaultFuse);
  }
}

void Tabletop::CreateIceCube(Cell& cell, const Coins& groupOfIceCoins) {
  IceCube& cube = Instantiate<IceCube>(gameConfig().iceCubePrefab, &cell.object());
  cube.Init(cell, groupOfIceCoins);
  cell.iceCubeList.emplace_back(cube);
}

void Tabletop::CreateTNT(Cell& cell, const Coins& groupOfTNTCoins, int fuseTime) {
  cell.tnt = Instantiate<TNT>(gameConfig().tntPrefab, &cell.object());
  cell.tnt->Init(cell, groupOfTNTCoins, fuseTime);
}

Tunnel& Tabletop::InitTunnel(Cell& cell, std::vector<CoinColor> queue) {
  cell.tunnel = Instantiate<Tunnel>(gameConfig().tunnelPrefab, &cell.object());
  cell.tunnel->ownerCell = cell;
  cell.tunnel->SetTunnelCoins(std::move(queue));
  return *cell.tunnel;
}

void Tabletop::InitHammer(const LevelData& level) {
  for (Coin* coin : CoinsOnBoard())
    coin->hasHammer = level.piles[coin->ownerCell->index].coins[coin->index].hasHammer;
  const std::vector<CoinRef> runStarts = HammerRunStarts(level.piles);
  // All coins of a run carry the flag, but the hammer object is toggled just at the start of each
  // run.
  for (const CoinRef ref : runStarts) CoinAt(ref).ToggleHammerObject();
  OnHammersPlaced(static_cast<int>(runStarts.size()));
}

GlassPanel& Tabletop::CreateGlassPanel(Cell& cell, int index, int glassPanelType, int glassMaterial) {
  GlassPanel& panel = Instantiate<GlassPanel>(gameConfig().glassPanelPrefab, &cell.object());
  // The panel is handed all the cells, since it can reach over more than the one it is made on.
  panel.Initialize(index, glassPanelType, glassMaterial, cell, boardCells);
  glassPanels.emplace_back(panel);
  return panel;
}

// Both lookups are checked, so a reference outside the board or above a pile's top throws.
Coin& Tabletop::CoinAt(CoinRef ref) const { return *boardCells.at(ref.cell)->coins.at(ref.position); }

Coins Tabletop::CoinsOnBoard() const {
  Coins found;
  for (const Handle<Cell> cell : boardCells) {
    for (const Handle<Coin> coin : cell->coins) {
      if (coin->onBoard) found.push_back(coin.get());
    }
  }
  return found;
}

Collider* Tabletop::ColliderAt(Vec2 screenPoint) const {
  // The mask keeps the ray to the coins' layer, so objects on other layers cannot catch the tap.
  const auto hit = Raycast(Camera::main->ScreenPointToRay(screenPoint), kRayLength, coinLayer);
  return hit ? hit->collider : nullptr;
}

Collider* Tabletop::ColliderUnderPointer() const { return ColliderAt(Input::pointerPosition()); }

Coin* Tabletop::CoinAtScreenPoint(Vec2 point) const {
  const Collider* collider = ColliderAt(point);
  return collider ? collider->object().Get<Coin>() : nullptr;
}

Coin* Tabletop::GetClickedCoin() const { return CoinAtScreenPoint(Input::pointerPosition()); }

}  // namespace tuppence

#pragma once

#include <vector>

#include "game/board/coin.h"
#include "game/levels/board_geometry.h"

namespace tuppence {

class GlassPanel;
class IceCube;
class Tunnel;

// Good for the rest of the frame. What waits longer keeps handles.
using Coins = std::vector<Coin*>;

// A pile of coins: a cell of the board, a holder, the content of a box, or the overflow bin.
class Cell : public Component {
 public:
  int count() const { return static_cast<int>(coins.size()); }
  int room() const { return maxCoins - count(); }
  bool isFull() const { return room() <= 0; }
  Coin* topCoin() const { return coins.empty() ? nullptr : coins.back().get(); }

  // On top of the pile, and under it. A coin that does not fit is dropped.
  void AddCoin(CoinColor coinColor, CoinType coinType);
  void InsertCoin(CoinColor coinColor, CoinType coinType);
  // These two destroy what they remove.
  void RemoveCoin(Coin* coin);
  void ClearCell();
  // Moves a coin's data from its pile to the top of this one. Its picture stays where it is.
  void Receive(Coin& coin);

  Coins GetCoinListOfType(CoinType coinType) const;
  Coins GetHammerCoins() const;
  Coin* GetCoinByIndex(int coinIndex) const;

  // The loss test's idea of a pile that can be taken. It does not look at padlocks and chains, nor at
  // whether a rope's other end is buried.
  bool IsPickable() const;
  // Also when its top run is frozen or shut in, as once keep playing has broken or opened it.
  bool IsPickableOnceOpened() const;

  // One for each stretch of hidden coins of one colour, in place of any earlier marks.
  void PlaceQuestionMarks();
  void ShowShadow(bool shown);

  int index = 0;  // of a board cell: its place in the board's list, by which level files name it
  int maxCoins = kCellCapacity;
  Handle<SceneObject> shadow;
  Handle<SceneObject> smallBox;  // a holder's tray, with a MeshRenderer

  std::vector<Handle<Coin>> coins;              // from the bottom up
  std::vector<Handle<IceCube>> iceCubeList;     // lowest first
  std::vector<Handle<GlassPanel>> glassPanels;  // lowest first
  Handle<TNT> tnt;
  Handle<Tunnel> tunnel;
  bool isBusy = false;  // taps on it are ignored

 protected:
  Coin& CreateCoin(CoinColor coinColor, CoinType coinType, int position);
};

}  // namespace tuppence

/*
 * Carries out the edits of a single pile. Each one changes the list of coins and then calls
 * OnCoinsChanged, which renumbers and places the coins, refits the pile and has the panels
 * recount. Refit is also called from the board when colours, types or chains change but the coins
 * stay.
 */
#include "editor/cell_editor.h"

#include <algorithm>

#include "editor/level_editor.h"
#include "game/board/runs.h"

namespace tuppence {

void CellEditor::AddCoin(CoinColor coinColor, CoinType coinType) {
  if (isFull()) return;
  Cell::AddCoin(coinColor, coinType);
  OnCoinsChanged();
}

void CellEditor::RemoveCoinOnTop() {
  CoinEditor* top = topCoin();
  if (top && top->type == CoinType::Normal && top->connectionIndex == 0) RemoveCoinPrecise(top);
}

void CellEditor::AddCoinPrecise(CoinEditor* coin) {
  if (!coin || isFull()) return;
  // Above the coin at height 3 the new one enters at 4, and those from 4 upwards move up by one.
  CreateCoin(BoardEditor::Instance->activeColor(), CoinType::Normal, coin->index + 1);
  OnCoinsChanged();
}

void CellEditor::RemoveCoinPrecise(CoinEditor* coin) {
  if (!coin) return;
  // Links end while the coin is still in its pile, so no other coin stays tied to one that is
  // gone.
  BoardEditor::Instance->Unlink(*coin);
  RemoveCoin(coin);
  OnCoinsChanged();
}

void CellEditor::OnCoinsChanged() {
  // The index must equal the height, since saved links name a coin by cell and index. It is set
  // before the refit and the recount, which follow on the new order.
  for (int height = 0; height < count(); ++height) {
    coins[height]->index = height;
    coins[height]->object().SetLocalPosition({0, 0, PileDepth(height)});
  }
  Refit();
  LevelEditor::Instance->Recount();
}

void CellEditor::Refit() {
  ShowShadow(!coins.empty());
  PlaceQuestionMarks();
  RefitIce();
  RefitTNT();
  RefitChains();
}

void CellEditor::RefitIce() {
  for (const Handle<IceCubeEditor> cube : std::exchange(iceCubeList, {})) Destroy(cube->object());
  Tabletop::InitIceCoins(*this);
}

// What is left of a TNT's run keeps its fuse.
void CellEditor::RefitTNT() {
  // The old TNTs are gathered first and destroyed last: the new ones take their fuses from them,
  // and the list must not include the new ones. A run with fuse 8 that is split in two leaves two
  // TNTs of 8, while a run without an earlier TNT gets the default.
  const std::vector<TNTEditor*> earlier = object().GetAllInChildren<TNTEditor>();
  tnt = nullptr;
  for (const Coins& stretch : StretchesOfType(*this, CoinType::Tnt)) {
    const Handle<TNTEditor> before = stretch.front()->tnt;
    Tabletop::CreateTNT(*this, stretch, before ? before->fuseTime() : TNTEditor::kDefaultFuse);
    tnt->SetEnabled(false);  // a short fuse does not throb here
  }
  for (TNTEditor* replaced : earlier) Destroy(replaced->object());
}

void CellEditor::RefitChains() {
  // Wrapping comes off every coin, not just the anchors, so a coin that has stopped being one does
  // not keep it.
  for (const Handle<CoinEditor> coin : coins) CoinEditor::TakeOff(coin->chainConnects);
  for (const Handle<CoinEditor> coin : coins) {
    if (coin->isChained) Tabletop::WrapInChains(*coin);
  }
}

}  // namespace tuppence

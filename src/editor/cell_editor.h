#pragma once

#include <vector>

#include "editor/editor_types.h"

namespace tuppence {

// A pile that the designer edits. After each edit its fittings, the counts and the objectives are up to date.
class CellEditor final : public Cell {
 public:
  void AddCoin(CoinColor coinColor, CoinType coinType);
  // Only a plain coin without a rope.
  void RemoveCoinOnTop();
  // A coin of the active colour, directly above that one.
  void AddCoinPrecise(CoinEditor* coin);
  // Any coin; its links go with it.
  void RemoveCoinPrecise(CoinEditor* coin);

  // Makes anew what belongs to runs rather than to coins: question marks, ice, TNT and the anchors' wrapping.
  void Refit();

  // The panels laid out from this pile, in the designer's order. They cover nothing here, so that runs go by
  // colour alone, and `glassPanels` stays empty.
  std::vector<Handle<GlassPanel>> anchoredPanels;

 private:
  void OnCoinsChanged();
  void RefitIce();
  void RefitTNT();
  void RefitChains();
};

}  // namespace tuppence

#pragma once

#include <vector>

#include "editor/cell_editor.h"
#include "editor/tool.h"
#include "game/board/tabletop.h"
#include "game/widgets/pause.h"
#include "toolkit/utilities/singleton_component.h"

namespace tuppence {

// The table without any rules of play: a press on it is one edit. Every one of its cells is a CellEditor.
class BoardEditor final : public SingletonComponent<BoardEditor, Tabletop> {
 public:
  static constexpr int kMaxChainsPerAnchor = 3;

  // board_editor.cpp: from a level's record and back.
  void Init(const LevelData& level);
  // All but the hard flag and the objectives, which are the panels'.
  LevelData ToLevelData() const;

  CellEditor& cell(int index) const { return static_cast<CellEditor&>(*boardCells.at(index)); }
  CoinColor activeColor() const { return static_cast<CoinColor>(activeColorIndex); }
  static bool gamePaused() { return IsPlayPaused(); }
  static CoinRef RefTo(const CoinEditor& coin) { return {coin.ownerCell->index, coin.index}; }

  void CreateGlassPanelEditor(CellEditor& cell, int index, int glassPanelType, int glassMaterial);
  void RemoveGlassPanels(CellEditor& cell);
  void ShowGlassPanels(bool shown);

  // board_editor_tools.cpp: what the pointer does.
  void Update() override;

  // A pile by any of its coins, or by the place where it stands.
  CellEditor* GetClickedCell() const;
  Coins GetClickedCoinGroup() const;
  CoinEditor* GetTopCoinOfGroup() const;

  void OnCoinClickedEditor(CellEditor& selectedCell);

  // Each takes coins of one pile.
  static void HideCoins(const Coins& coins) { SetCoinType(coins, CoinType::Hidden); }
  static void NormalizeCoins(const Coins& coins) { SetCoinType(coins, CoinType::Normal); }
  static void FreezeCoins(const Coins& coins) { SetCoinType(coins, CoinType::Ice); }
  static void UnfreezeCoins(const Coins& coins) { NormalizeCoins(coins); }
  static void ShutCoins(const Coins& coins) { SetCoinType(coins, CoinType::Shutter); }
  static void ShutCoinsAlt(const Coins& coins) { SetCoinType(coins, CoinType::ShutterAlt); }
  static void PlaceTNT(const Coins& coins) { SetCoinType(coins, CoinType::Tnt); }
  static void RemoveTNT(const Coins& coins) { NormalizeCoins(coins); }
  static void EditTNT(TNTEditor& tnt);

  // board_editor_links.cpp: ropes, chains and keys, which are dragged from one coin to another.
  using Tabletop::ConnectCoinsWithChain;
  void ConnectCoinsWithChain(CoinEditor& firstCoin, CoinEditor& secondCoin);
  // Ends every link that the coin is part of, at both ends.
  void Unlink(CoinEditor& coin);
  // Where the drag that is under way began.
  const CoinEditor* pendingCoin() const { return coinConnectionFirst_.get(); }

  Handle<BufferBoardEditor> bufferBoard;

  bool userInteractionEnabled = true;
  bool addCoinModeOn = true;
  int activeColorIndex = 0;
  std::vector<CoinColor> objectiveColors;  // as loaded

 private:
  void DescribeLinks(LevelData& level) const;

  static void SetCoinType(const Coins& coins, CoinType type);
  static void UseCoinTypeTool(const Coins& group, CoinType type);
  static void UseTNTTool(const Coins& group);
  void Recolor(const Coins& group) const;
  void AddOrRemove(CellEditor& cell, Tool tool) const;

  void PressLinkTool(Tool tool);
  void ReleaseLinkTool();
  void Link(CoinEditor& first, CoinEditor& second);
  bool ClosesChainLoop(const CoinEditor& chained, const CoinEditor& anchor) const;
  bool RemoveLink(CoinEditor& coin, Tool tool);
  void RemoveRope(CoinEditor& coin);
  void RemoveKeyLock(CoinEditor& coin);
  static void RemoveChain(CoinEditor& coin);

  Handle<CoinEditor> coinConnectionFirst_;
  Handle<SceneObject> pendingMark_;
  Tool pendingTool_ = Tool::Rope;
  int ropeCount_ = 0;  // numbers are never given out twice
  int keyLockCount_ = 0;
  bool glassShown_ = true;
};

}  // namespace tuppence

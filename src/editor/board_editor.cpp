/*
 * Turns a level's record into an editable board and back. Init builds the piles first, then the
 * glass, then refits each cell. ToLevelData reads everything from the live pieces again, cell by
 * cell and then link by link, so edits need no bookkeeping in the record.
 */
#include "editor/board_editor.h"

#include "game/board/obstacles/glass_panel.h"
#include "game/board/runs.h"

namespace tuppence {
namespace {

// Appends to the level, so the cells must be described in index order: a pile's place in the list
// is its cell's index.
void DescribePile(const CellEditor& cell, LevelData& level) {
  PileData& pile = level.piles.emplace_back();
  for (const Handle<CoinEditor> coin : cell.coins)
    pile.coins.push_back({coin->color, coin->type, coin->hasHammer});
  if (cell.tunnel) pile.tunnel = cell.tunnel->tunnelCoins();
  // The coins of a TNT run share one TNT, so the lowest coin's is enough and each run yields one
  // fuse time.
  for (const Coins& stretch : StretchesOfType(cell, CoinType::Tnt))
    level.tnt.push_back(stretch.front()->tnt->fuseTime());
  for (const Handle<GlassPanel> panel : cell.anchoredPanels) {
    level.glassPanels.push_back({cell.index, panel->index, panel->type, panel->color});
  }
}

}  // namespace

void BoardEditor::Init(const LevelData& level) {
  objectiveColors = level.objectives;
  // New links are numbered on from the loaded ones: after a level with 3 ropes the next rope gets
  // 4. The number 0 means that a coin has no link.
  ropeCount_ = static_cast<int>(level.connections.size());
  keyLockCount_ = static_cast<int>(level.keyLocks.size());
  for (int i = 0; i < kHolderCount; ++i) bufferBoard->CreateHolder();  // as many as the game has

  // The glass is held back from CreateBoard and made below by CreateGlassPanelEditor, which also
  // enters it in anchoredPanels. DescribePile saves from that list, so a panel made any other way
  // would be lost on saving.
  LevelData withoutGlass = level;
  withoutGlass.glassPanels.clear();
  CreateBoard(withoutGlass);
  for (const PanelData& panel : level.glassPanels) {
    CreateGlassPanelEditor(cell(panel.cell), panel.height, panel.shape, panel.material);
  }
  for (int i = 0; i < kCellCount; ++i) cell(i).Refit();
}

LevelData BoardEditor::ToLevelData() const {
  LevelData level;
  for (int i = 0; i < kCellCount; ++i) DescribePile(cell(i), level);
  DescribeLinks(level);
  return level;
}

// Both ends are looked up among the coins that are there, so no link can name a coin that is not.
void BoardEditor::DescribeLinks(LevelData& level) const {
  const Coins coins = CoinsOnBoard();
  for (const CoinEditor* coin : coins) {
    // A rope is met twice, once from each end; only the end with the smaller reference records it.
    if (const CoinEditor* other = RopePartnerOf(*coin); other && RefTo(*coin) < RefTo(*other)) {
      level.connections.push_back({RefTo(*coin), RefTo(*other)});
    }
    // Recorded from the key's side alone, which also puts the key first and the padlock second.
    if (const CoinEditor* padlock = KeyLockPartnerOf(*coin); padlock && coin->isKey) {
      level.keyLocks.push_back({RefTo(*coin), RefTo(*padlock)});
    }
    if (!coin->isChained) continue;
    // A chain lists its anchor first and then each coin that hangs on it, so an anchor with two
    // chained coins gives three references.
    std::vector<CoinRef>& chain = level.chains.emplace_back(1, RefTo(*coin));
    for (const CoinEditor* other : coins) {
      if (other->chainedCoin.get() == coin) chain.push_back(RefTo(*other));
    }
  }
}

void BoardEditor::CreateGlassPanelEditor(CellEditor& cell, int index, int glassPanelType, int glassMaterial) {
  GlassPanel& panel = CreateGlassPanel(cell, index, glassPanelType, glassMaterial);
  panel.Uncover();
  panel.object().SetActive(glassShown_);
  cell.anchoredPanels.emplace_back(panel);
}

void BoardEditor::RemoveGlassPanels(CellEditor& cell) {
  // The cell's list is emptied before the loop, and each panel leaves the board's list before its
  // object is destroyed, so that ShowGlassPanels does not meet a destroyed panel.
  for (const Handle<GlassPanel> panel : std::exchange(cell.anchoredPanels, {})) {
    std::erase(glassPanels, panel);
    Destroy(panel->object());
  }
}

void BoardEditor::ShowGlassPanels(bool shown) {
  glassShown_ = shown;
  for (const Handle<GlassPanel> panel : glassPanels) panel->object().SetActive(shown);
}

}  // namespace tuppence

/*
 * Turns the pointer into edits. Update finds the pressed pile, and OnCoinClickedEditor picks the
 * edit by the active tool; the link tools alone also act on the release. Tools for coins work on
 * the whole run under the pointer or on its top coin, and changes of type or colour end with a
 * refit of the pile.
 */
#include "editor/level_editor.h"
#include "editor/panels/status_line.h"
#include "editor/popups/editor_glass_panel_popup.h"
#include "editor/popups/editor_tnt_popup.h"
#include "editor/popups/editor_tunnel_popup.h"
#include "engine/core/input.h"
#include "game/board/runs.h"

namespace tuppence {
namespace {

constexpr int kCoinsAtOnce = 5;
constexpr std::size_t kCoinsPerTNT = 5;

// The list must not be empty, so callers test that first.
CellEditor& PileOf(const Coins& coins) { return static_cast<CellEditor&>(*coins.front()->ownerCell); }

void FlipHammer(CoinEditor* coin) {
  if (!coin) return;
  coin->hasHammer = !coin->hasHammer;
  coin->ToggleHammerObject();
}

void UseTunnelTool(CellEditor& cell) {
  // The first press gives the pile an empty tunnel; a press on a pile that has one opens its
  // popup.
  if (cell.tunnel) {
    EditorTunnelPopup::Show(*cell.tunnel);
  } else {
    Tabletop::InitTunnel(cell, {});
  }
}

}  // namespace

void BoardEditor::Update() {
  if (gamePaused() || !userInteractionEnabled) return;
  if (Input::worldPressed()) {
    if (CellEditor* clicked = GetClickedCell()) OnCoinClickedEditor(*clicked);
  } else if (Input::pointerWentUp()) {
    ReleaseLinkTool();
  }
}

CellEditor* BoardEditor::GetClickedCell() const {
  const Collider* collider = ColliderUnderPointer();
  // The collider may belong to a coin or to the pile's own place. Going up through the parents
  // leads to the same cell, so an empty pile can be pressed too.
  return collider ? collider->object().GetInParent<CellEditor>() : nullptr;
}

Coins BoardEditor::GetClickedCoinGroup() const {
  const CoinEditor* coin = GetClickedCoin();
  return coin ? GetGroupOfCoin(*coin) : Coins();
}

CoinEditor* BoardEditor::GetTopCoinOfGroup() const {
  const Coins group = GetClickedCoinGroup();
  // Groups run from the bottom up: front is the lowest coin, back the highest.
  return group.empty() ? nullptr : group.back();
}

void BoardEditor::OnCoinClickedEditor(CellEditor& selectedCell) {
  // The tunnel, glass, one-coin and five-coin tools need only the cell and so work on an empty
  // pile. The others look up the coin under the pointer and do nothing without one.
  switch (const Tool tool = LevelEditor::Instance->activeTool()) {
    case Tool::Rope:
    case Tool::Chain:
    case Tool::KeyLock:
      return PressLinkTool(tool);
    case Tool::CoinType:
      return UseCoinTypeTool(GetClickedCoinGroup(), LevelEditor::Instance->activeCoinType());
    case Tool::ColorChange:
      return Recolor(GetClickedCoinGroup());
    case Tool::Hammer:
      return FlipHammer(GetTopCoinOfGroup());
    case Tool::Tunnel:
      return UseTunnelTool(selectedCell);
    case Tool::GlassPanel:
      return EditorGlassPanelPopup::Show(selectedCell);
    case Tool::FiveCoins:
    case Tool::PreciseCoin:
    case Tool::OneCoin:
      return AddOrRemove(selectedCell, tool);
  }
}

void BoardEditor::AddOrRemove(CellEditor& cell, Tool tool) const {
  if (tool == Tool::PreciseCoin) {
    return addCoinModeOn ? cell.AddCoinPrecise(GetClickedCoin()) : cell.RemoveCoinPrecise(GetClickedCoin());
  }
  // Coins go one at a time and each call checks for itself: a pile with room for 3 takes 3 of the
  // 5. Removal halts in the same way at the first top coin that is roped or not plain, since it
  // stays on top for the remaining calls.
  for (int i = 0; i < (tool == Tool::FiveCoins ? kCoinsAtOnce : 1); ++i) {
    addCoinModeOn ? cell.AddCoin(activeColor(), CoinType::Normal) : cell.RemoveCoinOnTop();
  }
}

void BoardEditor::Recolor(const Coins& group) const {
  if (group.empty()) return;
  for (CoinEditor* coin : group) coin->SetColor(activeColor());
  // A new colour can join or split runs, so whatever is fitted to runs is made anew, and the
  // counts by colour change with it.
  PileOf(group).Refit();
  LevelEditor::Instance->Recount();
}

// The group's lowest coin speaks for it.
void BoardEditor::UseCoinTypeTool(const Coins& group, CoinType type) {
  if (group.empty()) return;
  if (type == CoinType::Tnt) return UseTNTTool(group);
  // Works as a switch between plain and the chosen type. A group of a third type is left alone:
  // the ice type does nothing to a hidden group, which must first be made plain with its own type.
  if (group.front()->type == CoinType::Normal) {
    SetCoinType(group, type);
  } else if (group.front()->type == type) {
    NormalizeCoins(group);
  }
}

void BoardEditor::UseTNTTool(const Coins& group) {
  if (group.size() != kCoinsPerTNT) return StatusLine::Error("TNT SHOULD BE PLACED ON A GROUP OF 5!");
  const CoinEditor& lowest = *group.front();
  // This comes before the test for a second TNT, because the pile of an existing TNT would fail
  // that one and its fuse could not be edited.
  if (lowest.type == CoinType::Tnt) return EditTNT(*lowest.tnt);
  if (lowest.type != CoinType::Normal) return;
  if (lowest.ownerCell->tnt) return StatusLine::Error("YOU CAN ONLY PLACE 1 TNT ON A PILE!");
  PlaceTNT(group);
}

void BoardEditor::EditTNT(TNTEditor& tnt) { EditorTNTPopup::show(tnt); }

void BoardEditor::SetCoinType(const Coins& coins, CoinType type) {
  if (coins.empty()) return;
  // Types are set on all the coins before the one refit, so the pile is never fitted to a
  // half-changed run.
  for (CoinEditor* coin : coins) coin->SetType(type);
  PileOf(coins).Refit();
}

}  // namespace tuppence

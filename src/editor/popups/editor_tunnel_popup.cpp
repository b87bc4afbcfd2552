/*
 * Edits a copy of a tunnel's queue: ShowClass makes a chip for each coin, the buttons add at the
 * back or drop from either end, and Set rebuilds the queue from the chips, front first. Set and
 * Remove both end in Finish, which has the level recounted before the popup closes.
 */
#include "editor/popups/editor_tunnel_popup.h"

#include "editor/game_config_editor.h"
#include "editor/level_editor.h"

namespace tuppence {

void EditorTunnelPopup::Show(TunnelEditor& tunnel) {
  activePopup = Create<EditorTunnelPopup>(kName);
  activePopup->ShowClass(tunnel);
}

void EditorTunnelPopup::ShowClass(TunnelEditor& tunnel) {
  tunnel_ = tunnel;
  for (const CoinColor color : tunnel.tunnelCoins()) AddChip(static_cast<int>(color));
  Appear(/*inertUntilOpen=*/true);
}

void EditorTunnelPopup::AddChip(int colorIndex) {
  auto& chip = Instantiate<TunnelCoinEditor>(tunnelCoinPrefab, &*tunnelCoinsRect);
  chip.colorIndex = colorIndex;
  chip.object().Get<Image>()->sprite = gameConfigEditor().spritesCoin.at(colorIndex);
  chips_.emplace_back(chip);
}

void EditorTunnelPopup::AddButtonClicked() { AddChip(dropDown->value()); }

void EditorTunnelPopup::RemoveFromTopButtonClicked() {
  if (chips_.empty()) return;
  // The handle in the deque leads to the object, so it is popped last.
  Destroy(chips_.front()->object());
  chips_.pop_front();
}

void EditorTunnelPopup::RemoveFromBottomButtonClicked() {
  if (chips_.empty()) return;
  Destroy(chips_.back()->object());
  chips_.pop_back();
}

void EditorTunnelPopup::SetButtonClicked() {
  std::vector<CoinColor> queue;
  for (const auto chip : chips_) queue.push_back(static_cast<CoinColor>(chip->colorIndex));
  tunnel_->SetTunnelCoins(std::move(queue));
  Finish();
}

void EditorTunnelPopup::RemoveButtonClicked() {
  // The cell is reached through the tunnel, so it lets go before the tunnel's object is destroyed.
  tunnel_->ownerCell->tunnel = nullptr;
  Destroy(tunnel_->object());
  Finish();
}

void EditorTunnelPopup::Finish() {
  LevelEditor::Instance->Recount();
  hideClass();
}

}  // namespace tuppence

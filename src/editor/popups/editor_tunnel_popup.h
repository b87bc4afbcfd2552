#pragma once

#include <deque>

#include "editor/editor_types.h"
#include "editor/popups/editor_popup.h"
#include "engine/ui/dropdown.h"

namespace tuppence {

// One coin of the queue, on an object with an Image.
class TunnelCoinEditor final : public Component {
 public:
  int colorIndex = 0;
};

// Edits a tunnel's queue as a row of chips. The tunnel itself changes only with Set or Remove.
class EditorTunnelPopup final : public EditorPopup {
 public:
  static constexpr const char* kName = "EditorTunnelPopup";
  static inline Handle<EditorTunnelPopup> activePopup;

  static void Show(TunnelEditor& tunnel);

  void AddButtonClicked();
  void RemoveFromTopButtonClicked();
  void RemoveFromBottomButtonClicked();
  void SetButtonClicked();
  void RemoveButtonClicked();

  Template tunnelCoinPrefab;  // TunnelCoinEditor
  Handle<SceneObject> tunnelCoinsRect;
  Handle<Dropdown> dropDown;  // its entries are numbered as CoinColor

 private:
  void ShowClass(TunnelEditor& tunnel);
  void AddChip(int colorIndex);
  void Finish();

  Handle<TunnelEditor> tunnel_;
  std::deque<Handle<TunnelCoinEditor>> chips_;  // the first comes out first
};

}  // namespace tuppence

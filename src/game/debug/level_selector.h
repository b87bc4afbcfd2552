#pragma once

#include "engine/ui/text.h"
#include "game/widgets/popup.h"

namespace tuppence {

// A popup with a button for every level.
class LevelSelector final : public Popup {
 public:
  // Does nothing while one is open.
  static void Show();
  void hideClass() { Close(); }

  Handle<SceneObject> contents;
  Template levelSelectorItemPrefab;  // LevelSelectorItem

 private:
  void ShowClass();

  static inline Handle<LevelSelector> shown_;
};

class LevelSelectorItem final : public Component {
 public:
  void Init(int index);
  void OnClick();

  Handle<Text> titleText;

 private:
  int index_ = 0;
};

class LevelSelectorButton final : public Component {
 public:
  void OnClick() { LevelSelector::Show(); }
};

}  // namespace tuppence

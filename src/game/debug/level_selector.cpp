/*
 * Shows a popup of numbered level buttons; a click stores the number and reloads the scene. Show
 * creates the popup unless one is open, and ShowClass fills it with items.
 */
#include "game/debug/level_selector.h"

#include "game/levels/level_files.h"
#include "game/meta/level/level.h"
#include "game/widgets/scene_transition.h"

namespace tuppence {
namespace {

// With no files in its levels folder, the game plays the built-in ones.
int LevelCount() {
  const int own = Global<LevelFiles>().Count();
  return own > 0 ? own : LevelFiles().Count();
}

}  // namespace

void LevelSelector::Show() {
  if (shown_) return;
  shown_ = Create<LevelSelector>("LevelSelector");
  shown_->ShowClass();
}

void LevelSelector::ShowClass() {
  Open({.fadeSeconds = 0.2f});
  // Levels count from 1, so three levels give the buttons 1, 2 and 3.
  for (int index = 1, count = LevelCount(); index <= count; ++index) {
    Instantiate<LevelSelectorItem>(levelSelectorItemPrefab, contents.get()).Init(index);
  }
}

void LevelSelectorItem::Init(int index) {
  index_ = index;
  titleText->SetText("LEVEL\n" + std::to_string(index));
  object().name = "Level" + std::to_string(index);
}

void LevelSelectorItem::OnClick() {
  // Stored before the reload, so that the choice is in place when the scene loads again.
  Level::SetSelectedIndex(index_);
  SceneTransition::Reload(0);
}

}  // namespace tuppence

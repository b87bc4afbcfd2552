#pragma once

#include <string>

#include "editor/level_editor.h"
#include "game/board/board.h"

namespace tuppence {

// The play-test's scene: the board alone, without the game around it. The player's state is scratch
// meanwhile, so that no progress, life, coin, tutorial step or hint is spent, and nothing goes to analytics
// or shows an offer. It leads back to the editor with the level loaded: when the designer asks, or soon
// after the level is won or lost.
class PlayTestHost final : public Component, public BoardHost {
 public:
  static constexpr std::string_view kKey = "e";
  static constexpr float kResultSeconds = 2;

  // In the editor's scene, before the play-test's is loaded.
  static void Prepare(LevelNumber number, LevelData level);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void BackToEditor();

  void OnOutOfLives() override {}
  void AnnounceHardLevel() override;
  void ShowResult(bool success, int timeSpent, std::string_view reason) override;
  void SetDoubleHolderAvailable(bool) override {}
  bool boosterButtonsUpdating() const override { return false; }
  void ResetBoosterButtons() override {}
  void ShowCoinsToPick(bool) override {}

  Handle<Board> board;
  Handle<Text> title;

 private:
  bool isLeaving_ = false;
};

}  // namespace tuppence

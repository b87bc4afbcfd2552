/*
 * Gives the debug panel pairs of getters and setters, plus actions without arguments, in the
 * signatures that its table of options points to. Two numbers are held here and start at 1. Their
 * setters only store them, without a range check.
 */
#pragma once

#include <string>

namespace tuppence {

// What the debug options panel can read, set and do. The current one is Global<DebugOptions>().
class DebugOptions {
 public:
  int levelAmount() const { return levelAmount_; }
  // The panel keeps what it passes within 0-150; another caller gets no clamp.
  void SetLevelAmount(int level) { levelAmount_ = level; }
  void SetLevel();
  bool isNotPlayedLevelsForced() const;
  void SetIsNotPlayedLevelsForced(bool forced);

  int moneyAmount() const;
  void SetMoneyAmount(int money);

  int healthAmount() const;
  void SetHealthAmount(int lives);
  // In hours, rounded up.
  int infiniteHealthAmount() const;
  void SetInfiniteHealthAmount(int hours);

  std::string backgroundHexColor() const;
  // Takes its text by value because the panel's Property<std::string> needs a setter of exactly
  // that signature.
  void SetBackgroundHexColor(std::string colorHex);
  void ResetBackgroundColor();

  float cameraPosY() const;
  void SetCameraPosY(float y);
  float cameraRotX() const;
  void SetCameraRotX(float degrees);
  float cameraOrthoSize() const;
  void SetCameraOrthoSize(float size);
  void ResetCameraSettings();

  int playedLevelMax() const { return playedLevelMax_; }
  void SetPlayedLevelMax(int level) { playedLevelMax_ = level; }
  void AddPlayedLevels();

  void DebugPlayedLevels();

 private:
  int levelAmount_ = 1;
  int playedLevelMax_ = 1;
};

}  // namespace tuppence

#pragma once

#include "game/board/cell.h"

namespace tuppence {

class HammerCase;

// A holder or the overflow bin. It is made lying on its side, so that its coins stand on edge: local y
// points away from the table and the pile grows down the screen.
class BufferCell : public Cell {
 public:
  // A blocked holder takes no coins until a hammer frees it.
  bool isBlocked() const { return isBlocked_; }
  void SetBlocked(bool blocked) { isBlocked_ = blocked; }

  void SetCaseActive(bool active);
  void BreakCase();
  SceneObject& GetHammerTarget() const { return *hammerTarget; }
  void SpawnSmokeParticle();

  // Pulses red while every holder is taken.
  void ShowFullWarning(bool allFull);

  Handle<HammerCase> hammerCase;
  Handle<SceneObject> hammerTarget;
  Handle<SceneObject> explosionPoint;
  Handle<SceneObject> coinTargetTransform;  // of the bin: the parent of the coins dropped into it
  bool isTrashCan = false;

 private:
  bool isBlocked_ = false;
};

}  // namespace tuppence

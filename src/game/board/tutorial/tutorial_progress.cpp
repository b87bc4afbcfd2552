#include "game/board/tutorial/tutorial_progress.h"

#include <span>

#include "engine/core/global.h"
#include "engine/io/prefs.h"
#include "game/foundation/level_context.h"

namespace tuppence::TutorialProgress {
namespace {

bool IsDue(std::span<const int> taps, int cellIndex) {
  return step() >= 0 && step() < std::ssize(taps) && taps[step()] == cellIndex;
}

}  // namespace

int step() { return Prefs::GetInt("step"); }
void SetStep(int step) { Prefs::Set("step", step); }
void NextStep() { SetStep(step() + 1); }

bool ftueDone() { return Prefs::GetBool("FtueDone"); }
void SetFtueDone(bool done) { Prefs::SetBool("FtueDone", done); }

bool AdmitPress(int cellIndex) {
  if (!ftueDone()) return IsDue(kFirstLevelTaps, cellIndex);
  if (Global<LevelContext>().selectedLevelIdJson != kNextBoxLevelId ||
      step() >= std::ssize(kNextBoxLevelTaps))
    return true;
  if (!IsDue(kNextBoxLevelTaps, cellIndex)) return false;
  NextStep();
  return true;
}

void OnTapAccepted() {
  if (!ftueDone() && step() < std::ssize(kFirstLevelTaps)) NextStep();
}

}  // namespace tuppence::TutorialProgress

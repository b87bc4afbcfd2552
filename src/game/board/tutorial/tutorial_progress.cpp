/*
 * Decides which pile may be tapped while the tutorial guides. The stored flag picks the list of
 * taps, and the stored step is the place in it.
 */
#include "game/board/tutorial/tutorial_progress.h"

#include <span>

#include "engine/core/global.h"
#include "engine/io/prefs.h"
#include "game/foundation/level_context.h"

namespace tuppence::TutorialProgress {
namespace {

std::optional<int> DueAmong(std::span<const int> taps) {
  // A step outside the list means that no pile is due.
  if (step() < 0 || step() >= std::ssize(taps)) return std::nullopt;
  return taps[step()];
}

}  // namespace

int step() { return Prefs::GetInt("step"); }
void SetStep(int step) { Prefs::Set("step", step); }
void NextStep() { SetStep(step() + 1); }

bool ftueDone() { return Prefs::GetBool("FtueDone"); }
void SetFtueDone(bool done) { Prefs::SetBool("FtueDone", done); }

std::optional<int> dueCell() {
  if (!ftueDone()) return DueAmong(kFirstLevelTaps);
  if (Global<LevelContext>().selectedLevelIdJson != kNextBoxLevelId) return std::nullopt;
  return DueAmong(kNextBoxLevelTaps);
}

bool AdmitPress(int cellIndex) {
  const auto due = dueCell();
  // With nothing due, presses are free once the first level is finished and blocked before that.
  if (!due) return ftueDone();
  if (*due != cellIndex) return false;
  // On the first level the step waits for OnTapAccepted instead, so a press that the pile refuses
  // does not count.
  if (ftueDone()) NextStep();
  return true;
}

void OnTapAccepted() {
  if (!ftueDone() && step() < std::ssize(kFirstLevelTaps)) NextStep();
}

}  // namespace tuppence::TutorialProgress

#pragma once

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "game/board/tutorial/tutorial_progress.h"
#include "game/foundation/level_context.h"

// What the tutorial's routines wait for. Each goes straight on when it is so already.
namespace tuppence {

inline Routine WaitForLevelId() {
  while (Global<LevelContext>().selectedLevelIdJson == 0) co_await NextFrame();
}

inline Routine WaitForStep(int step) {
  while (TutorialProgress::step() < step) co_await NextFrame();
}

inline Routine WaitForPress() {
  while (!Input::pointerWentDown()) co_await NextFrame();
}

}  // namespace tuppence

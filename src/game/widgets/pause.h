#pragma once

#include "engine/core/object.h"

// Play is paused while anything holds it. A hold ends with its holder, so popups may open over one another
// or go with their scene and the board still takes taps again.
namespace tuppence {

bool IsPlayPaused();
// A holder has one hold, however often it asks.
void PausePlay(Object& holder);
void ResumePlay(Object& holder);

}  // namespace tuppence

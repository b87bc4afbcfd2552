#pragma once

#include "app/options.h"

// Each prints its figures, the chief one last, and throws std::runtime_error when it cannot be run.
namespace tuppence::bench {

// In a window that never waits and draws every frame. The frames are timed after the first, whole picture.
void MeasureFrames(const Options& options, int frames);
// As a player's launch starts, with the loading screen: the first frame is the first that the player sees.
void MeasureLaunch(const Options& options, int frames);
void MeasureLoads(const Options& options, int loads);
// Resizes the window again and again, and compares the memory kept at the first size.
void MeasureResizes(const Options& options, int resizes);
// Opens each popup in turn, as play would, `rounds` times over; the first open of each is what counts.
void MeasurePopups(const Options& options, int rounds);

// Without a window. Only the time from each tap until the board settles counts.
void MeasurePlay(const Options& options, int levels);

}  // namespace tuppence::bench

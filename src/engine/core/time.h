#pragma once

#include <chrono>

// All times are in seconds. Game time follows the time scale; real time does not.
namespace tuppence::Time {

inline constexpr float kFixedDelta = 1.f / 60;

double time();
float delta();
double realTime();
float unscaledDelta();
long frameCount();

float scale();
void SetScale(float scale);

// The device's calendar clock, which tests simulate and players can set.
std::chrono::system_clock::time_point utcNow();

// For the engine: starts a frame that follows the last by `elapsed` real seconds.
void Advance(double elapsed);

}  // namespace tuppence::Time

#pragma once

#include "content/sounds/track.h"

// The materials and notes that the effects share, so that they sound like one toy.
namespace tuppence::Synth {

// The second mode beats slowly against the first, which makes the ring shimmer.
inline constexpr Mode kChime[] = {{1, 1, 1}, {1.004f, 0.3f, 0.9f}, {2, 0.25f, 0.55f}, {3.01f, 0.1f, 0.3f}};
inline constexpr Mode kMarimba[] = {{1, 1, 1}, {3.98f, 0.3f, 0.3f}, {9.2f, 0.06f, 0.1f}};
inline constexpr Mode kCoinMetal[] = {
    {1, 1, 1}, {1.5f, 0.35f, 0.7f}, {2.76f, 0.22f, 0.4f}, {4.1f, 0.09f, 0.22f}};
inline constexpr Mode kIron[] = {{1, 1, 1}, {1.47f, 0.7f, 0.8f}, {2.09f, 0.5f, 0.6f}, {3.43f, 0.25f, 0.4f}};
inline constexpr Mode kWood[] = {{1, 1, 1}, {1.62f, 0.6f, 0.7f}, {2.57f, 0.45f, 0.5f}, {4.3f, 0.2f, 0.3f}};
inline constexpr Mode kGlass[] = {{1, 1, 1}, {2.32f, 0.35f, 0.6f}, {4.25f, 0.1f, 0.3f}};
inline constexpr Mode kIce[] = {{1, 1, 1}, {1.31f, 0.6f, 0.6f}, {1.93f, 0.4f, 0.4f}};

// Everything tuned is in C, so that effects which overlap agree.
inline constexpr float kC4 = 261.63f;
inline constexpr float kEFlat4 = 311.13f;
inline constexpr float kF4 = 349.23f;
inline constexpr float kG4 = 392;
inline constexpr float kC5 = 523.25f;
inline constexpr float kE5 = 659.26f;
inline constexpr float kG5 = 783.99f;
inline constexpr float kA5 = 880;
inline constexpr float kC6 = 1046.5f;
inline constexpr float kD6 = 1174.66f;
inline constexpr float kE6 = 1318.51f;
inline constexpr float kG6 = 1567.98f;
inline constexpr float kA6 = 1760;
inline constexpr float kC7 = 2093;

}  // namespace tuppence::Synth

#pragma once

#include "engine/core/color.h"

// The interface's colours.
namespace tuppence::Palette {

inline constexpr Color kSkyTop = Rgb(0x4A58B8);
inline constexpr Color kSkyBottom = Rgb(0x2A2F78);
inline constexpr Color kBackdrop = Rgb(0x0B0D2B, 0.84f);

inline constexpr Color kInk = Rgb(0x1C2050);    // outlines
inline constexpr Color kProse = Rgb(0x3A3F7D);  // plain text on a panel
inline constexpr Color kMuted = Rgb(0x94896F);  // small print on a panel
inline constexpr Color kCream = Rgb(0xFFF6E4);
inline constexpr Color kWell = Rgb(0xEFE1C3);  // a sunken area of a panel
inline constexpr Color kTray = Rgb(0xD9D3EE);

inline constexpr Color kBlue = Rgb(0x6D7DF0);
inline constexpr Color kGreen = Rgb(0x35C94A);
inline constexpr Color kOrange = Rgb(0xFF8C1A);
inline constexpr Color kRed = Rgb(0xFF4565);
inline constexpr Color kGold = Rgb(0xFFD93B);

}  // namespace tuppence::Palette

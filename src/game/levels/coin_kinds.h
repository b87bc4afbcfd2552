#pragma once

#include <array>
#include <string_view>

namespace tuppence {

// Level files store colours and types by number, so neither list may be reordered.
enum class CoinColor {
  BlueLight,
  GreenLight,
  Red,
  Yellow,
  Purple,
  Orange,
  Pink,
  BlueDark,
  GreenDark,
  Teal,
  Brown
};
enum class CoinType { Normal, Hidden, Ice, Shutter, ShutterAlt, Tnt };

inline constexpr int kCoinColorCount = 11;
inline constexpr int kCoinTypeCount = 6;

constexpr std::string_view NameOf(CoinColor color) {
  constexpr std::array<std::string_view, kCoinColorCount> kNames{
      "BlueLight", "GreenLight", "Red",       "Yellow", "Purple", "Orange",
      "Pink",      "BlueDark",   "GreenDark", "Teal",   "Brown"};
  return kNames[static_cast<int>(color)];
}

// These names are also the reasons for which a level is lost.
constexpr std::string_view NameOf(CoinType type) {
  constexpr std::array<std::string_view, kCoinTypeCount> kNames{"Normal",  "Hidden",     "Ice",
                                                                "Shutter", "ShutterAlt", "Tnt"};
  return kNames[static_cast<int>(type)];
}

}  // namespace tuppence

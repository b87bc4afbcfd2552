#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuppence {

// As shown on screen (sRGB), each channel 0..1, alpha not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic colour names.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "#RRGGBB"
std::string ToHtmlColor(Color color);

}  // namespace tuppence

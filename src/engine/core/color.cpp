/*
 * Turns colour text into channels from 0 to 1 and back. Text after a '#' is read as hex digits,
 * other text must match a name exactly, lower case included, and alpha is dropped on the way back.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tuppence {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},  {"black", 0x000000},  {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},  {"green", 0x008000},  {"lime", 0x00FF00},   {"maroon", 0x800000},
    {"navy", 0x000080},  {"olive", 0x808000},  {"orange", 0xFFA500}, {"purple", 0x800080},
    {"red", 0xFF0000},   {"silver", 0xC0C0C0}, {"teal", 0x008080},   {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> ParseHexDigits(std::string_view digits) {
  // Up to four digits means one per channel, more means two: "F80" gives width 1 and count 3,
  // while five digits fail the remainder test below.
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  const std::size_t count = digits.size() / width;
  if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;

  // Alpha stays 1 when the text gives only three channels.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Dividing by 15 makes the short form agree with the doubled one: "8" gives 8/15, just as "88"
    // gives 136/255.
    channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
  for (const auto& [name, hex] : kNamedColors) {
    if (name == text) return Rgb(hex);
  }
  return std::nullopt;
}

std::string ToHtmlColor(Color color) {
  // Without the clamp, 1.2 would become 306 and print as three digits.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace tuppence

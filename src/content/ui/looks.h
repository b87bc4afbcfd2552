#pragma once

#include <string_view>

#include "content/ui/theme.h"
#include "engine/ui/text_style.h"

namespace tuppence {

// A named style of text: TextLook::kBody, or a variation such as TextLook::kLabel.Sized(40).
struct TextLook {
  TextStyle style;
  Color color;

  // White and outlined, for anywhere.
  static const TextLook kDisplay;  // the one big figure or word of a screen
  static const TextLook kTitle;
  static const TextLook kLabel;
  static const TextLook kSmall;
  // White without an outline, for dark pills and badges.
  static const TextLook kNumber;
  // Dark, wrapping and without an outline, for cream panels.
  static const TextLook kBody;
  static const TextLook kCaption;

  // Before its users, or clang cannot evaluate them at compile time.
  template <class T>
  constexpr TextLook With(T TextStyle::*field, T value) const {
    TextLook changed = *this;
    changed.style.*field = value;
    return changed;
  }
  constexpr TextLook Sized(float size) const { return With(&TextStyle::size, size); }
  constexpr TextLook Aligned(Vec2 alignment) const { return With(&TextStyle::alignment, alignment); }
  constexpr TextLook Wrapped() const { return With(&TextStyle::wraps, true); }
  constexpr TextLook Outlined(Color outline) const { return With(&TextStyle::outlineColor, outline); }
  constexpr TextLook Colored(Color fill) const { return {style, fill}; }
};

inline constexpr TextLook TextLook::kDisplay{{.size = 104, .outline = 0.095f, .drop = 0.04f}};
inline constexpr TextLook TextLook::kTitle{{.size = 70, .outline = 0.105f, .drop = 0.03f}};
inline constexpr TextLook TextLook::kLabel{{.size = 58}};
inline constexpr TextLook TextLook::kSmall{{.size = 40, .outline = 0.125f}};
inline constexpr TextLook TextLook::kNumber{{.size = 44, .outline = 0}};
inline constexpr TextLook TextLook::kBody{{.size = 46, .wraps = true, .outline = 0}, Palette::kProse};
inline constexpr TextLook TextLook::kCaption{{.size = 32, .wraps = true, .outline = 0}, Palette::kMuted};

// A raised plate, and the outline that suits the words on it.
struct Plate {
  std::string_view sprite;
  Color outline;

  static const Plate kBlue, kGreen, kOrange, kRed, kYellow;  // buttons
  static const Plate kPill;
  static const Plate kOrangeRibbon, kBlueRibbon, kRedRibbon;
};

inline constexpr Plate Plate::kBlue{"ui/button_blue", Palette::kInk};
inline constexpr Plate Plate::kGreen{"ui/button_green", Rgb(0x14561F)};
inline constexpr Plate Plate::kOrange{"ui/button_orange", Rgb(0x843A02)};
inline constexpr Plate Plate::kRed{"ui/button_red", Rgb(0x771228)};
inline constexpr Plate Plate::kYellow{"ui/button_yellow", Rgb(0x7A4A00)};
inline constexpr Plate Plate::kPill{"ui/pill_blue", Palette::kInk};
inline constexpr Plate Plate::kOrangeRibbon{"ui/ribbon_orange", kOrange.outline};
inline constexpr Plate Plate::kBlueRibbon{"ui/ribbon_blue", kBlue.outline};
inline constexpr Plate Plate::kRedRibbon{"ui/ribbon_red", kRed.outline};

}  // namespace tuppence

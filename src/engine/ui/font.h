#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tuppence {

// The game's one typeface; reach it as Global<Font>(). Lengths are in ems unless they are called pixels.
class Font {
 public:
  struct Bitmap {
    Vec2i size{0};
    Vec2i topLeft{0};                    // from the pen, with y up
    std::vector<std::uint8_t> coverage;  // the top row first
  };

  // Throws when the font asset cannot be read.
  Font();
  ~Font();

  float capHeight() const;
  float Advance(char32_t character) const;
  // The character's shape, grown all round by `growPixels` with rounded corners.
  Bitmap Rasterise(char32_t character, float sizePixels, float growPixels) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace tuppence

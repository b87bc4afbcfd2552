#pragma once

#include "engine/core/math.h"

namespace tuppence {

// The surface that the game is drawn on, kept up to date by the host; read it as Global<Screen>().
// Screen points are in pixels from the bottom left corner.
struct Screen {
  Vec2i size{540, 960};
  Vec2 insetMin{0};  // what notches and system bars cover, at the left and bottom
  Vec2 insetMax{0};  // and at the right and top
  int targetFrameRate = 60;

  float aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  Rect safeArea() const { return {insetMin, Vec2(size) - insetMax}; }
};

}  // namespace tuppence

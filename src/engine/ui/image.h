#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas_element.h"

namespace tuppence {

// A sprite stretched over the object's rectangle. A sprite's borders keep their size, and shrink together
// only where the rectangle is too small for them.
class Image final : public Graphic {
 public:
  enum class Type {
    Simple,
    Tiled,           // repeats the sprite at its own size
    HorizontalFill,  // from the left; a sprite with borders keeps both its ends
    RadialFill,      // from the top, round the centre
  };

  explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(sprite) { color = tint; }

  void Draw(Painter& painter) const override;

  Sprite sprite;
  Handle<Texture> texture;  // when present, all of it is shown in place of the sprite
  Type type = Type::Simple;
  bool preserveAspect = false;
  float spriteScale = 1;  // of borders and tiles
  Vec2 tileOffset{0};     // in tiles; the pattern moves left and down as it grows
  float fillAmount = 1;
  bool fillClockwise = true;
};

}  // namespace tuppence

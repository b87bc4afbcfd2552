#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/graphics/texture.h"

namespace tuppence {

struct SpriteData;

// A picture from assets/art, named by its path there: Sprite("icon/coin"). It is cheap to copy and good for
// the whole run. An unknown name counts as a caught error and draws as a plain rectangle.
class Sprite {
 public:
  // A plain white rectangle.
  Sprite() = default;
  explicit Sprite(std::string_view name);

  std::string_view name() const;
  // In interface units.
  Vec2 size() const;
  // The left, top, right and bottom parts that keep their size when the sprite is stretched.
  Vec4 border() const;
  // Whether what lies within the border hides whatever it is drawn over, at any size.
  bool opaqueInside() const;

  // Loads the pixels on first use, so a run that draws nothing never does.
  Handle<Texture> texture() const;
  // `min` is the top left corner.
  Rect uv() const;

  bool operator==(const Sprite&) const = default;

  // Has the renderer load the pages of a folder of assets/art over the next frames, before it is drawn.
  static void Prepare(std::string_view folder);
  // The same for this sprite's page alone.
  void Prepare() const;
  // Once a frame: gives each page that has been asked for the detail that the screen shows now, so that a
  // page that nothing draws at the new size gives back the memory of the old one.
  static void FitPagesToScreen();

 private:
  const SpriteData* data_ = nullptr;
};

}  // namespace tuppence

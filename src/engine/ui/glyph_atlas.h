#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/graphics/texture.h"
#include "engine/ui/font.h"

namespace tuppence {

// The glyphs drawn so far, packed into textures; reach it as Global<GlyphAtlas>(). Text is drawn to the
// pixel, so the glyphs of one screen size are of no use at another: it starts afresh with the next frame
// after the screen has changed, and also once it has outgrown `kMaxPages`.
class GlyphAtlas {
 public:
  static constexpr std::size_t kMaxPages = 4;
  static constexpr float kMaxSizePixels = 400;

  struct Glyph {
    Handle<Texture> texture;
    Rect uv;
    Rect pixels;  // from the pen, with y up; empty for a blank
  };

  const Glyph& Find(char32_t character, float sizePixels, float growPixels);

  std::size_t pageCount() const { return pages_.size(); }

 private:
  Glyph Pack(const Font::Bitmap& bitmap);
  Vec2i Reserve(Vec2i size);

  std::deque<Texture> pages_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  Vec2i cursor_{0};
  int rowHeight_ = 0;
  double lastUsed_ = -1;
  Vec2i screenSize_{0};
};

}  // namespace tuppence

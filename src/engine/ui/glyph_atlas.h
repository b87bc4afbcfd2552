#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/handle.h"
#include "engine/graphics/texture.h"
#include "engine/ui/font.h"

namespace tuppence {

// The glyphs drawn so far, packed into textures; reach it as Global<GlyphAtlas>(). Text is drawn to the
// pixel, so the glyphs of one screen size are of no use at another: it starts afresh with the next frame
// after the screen has changed, and also once it has outgrown `kMaxPages`.
class GlyphAtlas {
 public:
  static constexpr std::size_t kMaxPages = 16;
  static constexpr float kMaxSizePixels = 400;

  struct Glyph {
    Handle<Texture> texture;
    Rect uv;
    Rect pixels;  // from the pen, with y up; empty for a blank
  };

  // Of the new glyphs that a frame meets in text on its way in (`Painter::entering`), such as a popup's as it
  // starts to grow, at most this many are rasterised in it; the rest wait for the frames that follow, in
  // which the text can hardly be read yet, so that a screenful of new text is spread over them.
  static constexpr std::size_t kEnteringGlyphsPerFrame = 128;

  // Rasterises a glyph that is not here yet at once, except within Draw, where one that `mayWait` may be left
  // for a later frame.
  const Glyph& Find(char32_t character, float sizePixels, float growPixels, bool mayWait = false);
  // Whether Draw has left the glyph for a later frame. A text should then wait whole, rather than show with
  // gaps.
  bool Waits(char32_t character, float sizePixels, float growPixels) const;

  // Calls `draw`, which finds glyphs. Those that are not here yet read as blank while it runs; then they are
  // rasterised together on several threads, packed in the order in which they were first asked for, just as
  // Find would have packed them one by one, and `draw` is called again to find them all, except those that
  // wait. So `draw` must start its drawing afresh.
  template <class Drawing>
  void Draw(Drawing&& draw) {
    waiting_.clear();
    gathering_ = true;
    try {
      draw();
    } catch (...) {
      ForgetGathered();
      throw;
    }
    gathering_ = false;
    if (RasteriseGathered()) draw();
    waiting_.clear();
  }

  std::size_t pageCount() const { return pages_.size(); }

 private:
  // Tells whether there were any.
  bool RasteriseGathered();
  void ForgetGathered();
  Glyph Pack(const Font::Bitmap& bitmap);
  Vec2i Reserve(Vec2i size);

  std::deque<Texture> pages_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  Vec2i cursor_{0};
  int rowHeight_ = 0;
  double lastUsed_ = -1;
  Vec2i screenSize_{0};

  bool gathering_ = false;
  // The glyphs missed while gathering, in the order first asked for; they stand in `glyphs_` as blanks.
  std::vector<std::uint64_t> missed_;
  std::vector<Font::Request> requests_;
  std::unordered_set<std::uint64_t> mayWait_;  // of those missed, the ones that only entering text asked for
  std::unordered_set<std::uint64_t> waiting_;  // left for a later frame, until this Draw ends
};

}  // namespace tuppence

/*
 * Turns a character, size and growth into a rectangle on a shared page texture. Find looks the
 * glyph up by key; on a miss it rasterises and packs it at once or, while Draw gathers, notes it
 * and hands back a blank. RasteriseGathered fills those blanks in one batch before the second pass
 * of drawing. Pages, glyphs and gathered lists are dropped together, at the first Find of a frame.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace tuppence {
namespace {

constexpr int kPageSize = 512;
constexpr int kMargin = 1;  // of clear pixels round each glyph, so that its edge filters smoothly
constexpr float kStepsPerPixel = 8;

std::uint64_t ToSteps(float pixels) { return std::lround(pixels * kStepsPerPixel); }
float ToPixels(std::uint64_t steps) { return static_cast<float>(steps) / kStepsPerPixel; }

// Both lengths are rounded to eighths of a pixel and get 16 bits each, so they must lie from 0 to
// below 8192 pixels or the fields would overlap. 20.06 pixels makes 160 steps and so shares its
// key with 20.
std::uint64_t KeyOf(char32_t character, float sizePixels, float growPixels) {
  return std::uint64_t{character} << 32 | ToSteps(sizePixels) << 16 | ToSteps(growPixels);
}

const GlyphAtlas::Glyph kBlank;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, float sizePixels, float growPixels,
                                          bool mayWait) {
  // Not within a frame, whose earlier quads still point at the pages.
  const bool newFrame = std::exchange(lastUsed_, Time::realTime()) != Time::realTime();
  const bool resized = std::exchange(screenSize_, Global<Screen>().size) != Global<Screen>().size;
  if (newFrame && (pages_.size() > kMaxPages || resized)) {
    pages_.clear();
    glyphs_.clear();
    missed_.clear();
    requests_.clear();
    mayWait_.clear();
  }

  const std::uint64_t key = KeyOf(character, sizePixels, growPixels);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
    // Missed already, and now asked for by text that may not wait.
    if (!mayWait && !mayWait_.empty()) mayWait_.erase(key);
    return known->second;
  }
  // The rounded size is rasterised, so that the bitmap does not depend on which of the sizes
  // sharing a key came first.
  const float size = ToPixels(ToSteps(sizePixels));
  const float grow = ToPixels(ToSteps(growPixels));
  if (gathering_) {
    missed_.push_back(key);
    requests_.push_back({character, size, grow});
    if (mayWait) mayWait_.insert(key);
    return glyphs_[key] = {};
  }
  // This blank is not stored in `glyphs_`, or the next frame would take it for the finished glyph.
  if (waiting_.contains(key)) return kBlank;
  return glyphs_[key] = Pack(Global<Font>().Rasterise(character, size, grow));
}

bool GlyphAtlas::Waits(char32_t character, float sizePixels, float growPixels) const {
  return !waiting_.empty() && waiting_.contains(KeyOf(character, sizePixels, growPixels));
}

bool GlyphAtlas::RasteriseGathered() {
  if (missed_.empty()) return false;
  // Those beyond the frame's share of entering text's wait, and are missed again by the next frame.
  std::size_t entering = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < missed_.size(); ++i) {
    // With 130 glyphs that may wait and 10 that may not, 138 are kept and 2 wait. `kept` never
    // passes `i`, so both lists close up in place and stay in step.
    if (mayWait_.contains(missed_[i]) && ++entering > kEnteringGlyphsPerFrame) {
      glyphs_.erase(missed_[i]);
      waiting_.insert(missed_[i]);
      continue;
    }
    missed_[kept] = missed_[i];
    requests_[kept++] = requests_[i];
  }
  requests_.resize(kept);
  const std::vector<Font::Bitmap> bitmaps = Global<Font>().Rasterise(requests_);
  for (std::size_t i = 0; i < kept; ++i) glyphs_[missed_[i]] = Pack(bitmaps[i]);
  missed_.clear();
  requests_.clear();
  mayWait_.clear();
  return true;
}

void GlyphAtlas::ForgetGathered() {
  // Left behind, these blanks would be found as finished glyphs from then on.
  for (const std::uint64_t key : missed_) glyphs_.erase(key);
  missed_.clear();
  requests_.clear();
  mayWait_.clear();
  gathering_ = false;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const Font::Bitmap& bitmap) {
  const Vec2i size = bitmap.size + 2 * kMargin;
  if (bitmap.coverage.empty() || std::max(size.x, size.y) > kPageSize) return {};

  const Vec2i corner = Reserve(size);
  Texture& page = pages_.back();
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                page.pixels.begin() + (corner.y + kMargin + y) * kPageSize + corner.x + kMargin);
  }
  ++page.version;
  std::fill_n(page.rowVersions.begin() + corner.y, size.y, page.version);

  // Takes in the margin, as `uv` does: an 8 by 10 bitmap with its top left at (1, 9) covers (0,
  // -2) to (10, 10).
  const Vec2 bottomLeft = bitmap.topLeft - Vec2i(0, bitmap.size.y) - kMargin;
  return {.texture = page,
          .uv = {Vec2(corner) / float{kPageSize}, Vec2(corner + size) / float{kPageSize}},
          .pixels = {bottomLeft, bottomLeft + Vec2(size)}};
}

// Fills the last page row by row.
Vec2i GlyphAtlas::Reserve(Vec2i size) {
  if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  // Find drops the pages without touching `cursor_`; the test for no pages is what resets it.
  if (pages_.empty() || cursor_.y + size.y > kPageSize) {
    Texture& page = pages_.emplace_back();
    page.format = Texture::Format::Coverage;
    page.size = Vec2i(kPageSize);
    page.pixels.resize(std::size_t{kPageSize} * kPageSize);
    page.rowVersions.resize(kPageSize);
    cursor_ = Vec2i(0);
    rowHeight_ = 0;
  }
  rowHeight_ = std::max(rowHeight_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

}  // namespace tuppence

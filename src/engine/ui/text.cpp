#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/painter.h"

namespace tuppence {
namespace {

// Sets the letters of a layout on whole pixels of the size they are rasterised at, which keeps them sharp.
class Typesetter {
 public:
  Typesetter(const Painter& painter, const TextLayout& layout)
      : painter_(painter),
        origin_(layout.letters.front().pen),
        emPixels_(std::min(layout.size * painter.rasterScale(), GlyphAtlas::kMaxSizePixels)),
        pixel_(layout.size / emPixels_),
        mayWait_(painter.entering) {
    painter_.SnapToPixel(origin_);
  }

  // `grow` is in ems.
  bool Waits(const TextLayout::Placed& placed, float grow = 0) const {
    return Global<GlyphAtlas>().Waits(placed.letter.character, emPixels_, Grown(placed, grow) * emPixels_);
  }

  // `grow` and `drop` are in ems.
  void Set(const TextLayout::Placed& placed, Color color, float grow = 0, float drop = 0) const {
    const auto& glyph = Global<GlyphAtlas>().Find(placed.letter.character, emPixels_,
                                                  Grown(placed, grow) * emPixels_, mayWait_);
    const Vec2 pen = glm::round((placed.pen - origin_) / pixel_) - Vec2(0, drop * emPixels_);
    painter_.AddRect(
        {origin_ + (pen + glyph.pixels.min) * pixel_, origin_ + (pen + glyph.pixels.max) * pixel_}, glyph.uv,
        color, glyph.texture);
  }

 private:
  static float Grown(const TextLayout::Placed& placed, float grow) {
    return placed.letter.bold ? grow + kBoldGrowth : grow;
  }

  Painter painter_;
  Vec2 origin_;
  float emPixels_;
  float pixel_;
  bool mayWait_;  // for a later frame to rasterise its new glyphs
};

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutFor_.reset();
}

const TextLayout& Text::layout() const {
  const std::pair inputs(style, rectTransform().rect());
  if (laidOutFor_ != inputs) LayOutText(text_, style, inputs.second, layout_);
  laidOutFor_ = inputs;
  return layout_;
}

void Text::Draw(Painter& painter) const {
  if (color.a <= 0 || layout().letters.empty()) return;
  const Typesetter typesetter(painter, layout_);
  const bool outlined = style.outline > 0 || style.drop > 0;
  if (std::ranges::any_of(layout_.letters, [&](const TextLayout::Placed& placed) {
        return typesetter.Waits(placed) || (outlined && typesetter.Waits(placed, style.outline));
      })) {
    return;
  }

  // The outline lies behind the whole letter, so it has to fade faster, or fading text would turn dark.
  const float opacity = color.a * painter.alpha;
  const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * opacity);
  if (style.drop > 0) {
    for (const auto& placed : layout_.letters) typesetter.Set(placed, outline, style.outline, style.drop);
  }
  if (style.outline > 0) {
    for (const auto& placed : layout_.letters) typesetter.Set(placed, outline, style.outline);
  }
  for (const auto& placed : layout_.letters) {
    const std::optional<Color>& own = placed.letter.color;
    typesetter.Set(placed, own ? own->WithAlpha(own->a * color.a) : color);
  }
}

}  // namespace tuppence

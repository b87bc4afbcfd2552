/*
 * Draws an image as textured quads in one of four ways. Draw reduces the sprite or texture to a
 * Picture, settles the area it covers, and passes both to the function for the image's type. Those
 * functions work in fractions of the picture with y up, and UvAt turns these into texture
 * coordinates, whose y runs down.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace tuppence {
namespace {

// What an image shows, whether it comes from a sprite or a texture.
struct Picture {
  Handle<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{1};
  Vec4 border{0};
  Color color;
  bool opaqueInside = false;  // within the border

  // From (0, 0) at the picture's bottom left to (1, 1) at its top right.
  Vec2 UvAt(Vec2 point) const { return uv.min + uv.size() * Vec2(point.x, 1 - point.y); }

  // `part` is in fractions with y up, so its top left gives the smaller uv: a part from 0 to 0.25
  // in y reads from 0.75 to 1 down the picture.
  void DrawPart(const Painter& painter, Rect area, Rect part, bool inside = false) const {
    painter.AddRect(area, {UvAt({part.min.x, part.max.y}), UvAt({part.max.x, part.min.y})}, color, texture,
                    inside && opaqueInside);
  }
};

Picture PictureOf(const Image& image) {
  // The border stays zero here, so DrawSliced gives the whole area to its middle cell.
  if (image.texture) return {.texture = image.texture, .size = image.texture->size, .color = image.color};
  const Sprite sprite = image.sprite;
  return {sprite.texture(),
          sprite.uv(),
          glm::max(sprite.size(), Vec2(1)) * image.spriteScale,
          sprite.border() * image.spriteScale,
          image.color,
          sprite.opaqueInside()};
}

// A 50 by 50 picture in an area of 200 by 100 could grow 4 times across but 2 times up; the
// smaller wins, and it is shown at 100 by 100 in the centre.
Rect FitInside(Rect area, Vec2 size) {
  const Vec2 fit = area.size() / size;
  const Vec2 half = size * std::min(fit.x, fit.y) / 2.f;
  return {area.center() - half, area.center() + half};
}

// The border holds left, top, right and bottom in that order. Borders of 30 and 30 in an area 40
// wide shrink by 2/3 to 20 each, in both directions alike so that corners keep their shape. The
// cuts are not shrunk, so the whole border is still shown, only smaller.
void DrawSliced(const Painter& painter, const Picture& picture, Rect area) {
  const Vec2 low{picture.border.x, picture.border.w};
  const Vec2 high{picture.border.z, picture.border.y};
  const Vec2 room = area.size() / glm::max(low + high, Vec2(1e-3f));
  const float shrink = std::min({1.f, room.x, room.y});

  const std::array edges{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const std::array cuts{Vec2(0), low / picture.size, 1.f - high / picture.size, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x)
      picture.DrawPart(painter, cell(edges, x, y), cell(cuts, x, y), x == 1 && y == 1);
  }
}

// Starts up to one tile before the area and crops what sticks out. With tiles 40 wide, an area
// from 0 to 100 and an offset of 0.25, tiles start at -10, 30 and 70; the first shows its last
// three quarters and the last its first three quarters.
void DrawTiled(const Painter& painter, const Picture& picture, Rect area, Vec2 offset) {
  const Vec2 start = area.min - glm::fract(offset) * picture.size;
  const Vec2i count = glm::ceil((area.max - start) / picture.size);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 corner = start + Vec2(x, y) * picture.size;
      const Rect shown{glm::max(corner, area.min),
                       glm::min(start + Vec2(x + 1, y + 1) * picture.size, area.max)};
      picture.DrawPart(painter, shown,
                       {(shown.min - corner) / picture.size, (shown.max - corner) / picture.size});
    }
  }
}

void DrawHorizontalFill(const Painter& painter, const Picture& picture, Rect area, float amount) {
  if (amount == 0) return;
  // The bar is never narrower than its two ends: with borders of 10 and 10 in an area 100 wide, an
  // amount of 0.1 still draws 20. Zero has returned above, or an empty bar would show its ends.
  const float ends = std::min(picture.border.x + picture.border.z, area.size().x);
  area.max.x = area.min.x + std::max(area.size().x * amount, ends);
  if (ends == 0) {
    picture.DrawPart(painter, area, {{0, 0}, {amount, 1}});
  } else {
    DrawSliced(painter, picture, area);
  }
}

// A fan of triangles, one for each eighth of a turn, so that none spans a corner.
void DrawRadialFill(const Painter& painter, const Picture& picture, Rect area, float amount, bool clockwise) {
  // Dividing by the longer component pushes the direction out from a circle to the square's edge:
  // 0 turns gives (0.5, 1), the middle of the top, and 0.125 clockwise gives the corner (1, 1).
  const auto onRim = [clockwise](float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi) * (clockwise ? 1 : -1), std::cos(turns * 2 * kPi)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  constexpr float kEighth = 0.125f;
  for (float from = 0; from < amount; from += kEighth) {
    // The centre stands twice, which makes the quad a triangle. An amount of 0.3 takes three: to
    // 0.125, to 0.25 and to 0.3.
    const std::array points{Vec2(0.5f), onRim(from), onRim(std::min(from + kEighth, amount)), Vec2(0.5f)};
    Quad quad{.color = picture.color, .texture = picture.texture};
    for (int i = 0; i < 4; ++i) {
      quad.corners[i] = {area.min + area.size() * points[i], 0};
      quad.uvs[i] = picture.UvAt(points[i]);
    }
    painter.Add(quad);
  }
}

}  // namespace

void Image::Draw(Painter& painter) const {
  if (color.a <= 0) return;
  const Picture picture = PictureOf(*this);
  const Rect area = preserveAspect ? FitInside(rectTransform().rect(), picture.size) : rectTransform().rect();
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  switch (type) {
    case Type::Simple:
      return DrawSliced(painter, picture, area);
    case Type::Tiled:
      return DrawTiled(painter, picture, area, tileOffset);
    case Type::HorizontalFill:
      return DrawHorizontalFill(painter, picture, area, amount);
    case Type::RadialFill:
      return DrawRadialFill(painter, picture, area, amount, fillClockwise);
  }
}

}  // namespace tuppence

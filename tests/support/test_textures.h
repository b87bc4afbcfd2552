#pragma once

#include <cstdint>

#include "engine/graphics/texture.h"

namespace tuppence {

// A page of coverage that tells its changes row by row, as a page of glyphs does, every pixel `value`.
inline void MakeCoveragePage(Texture& page, Vec2i size, std::uint8_t value) {
  page.format = Texture::Format::Coverage;
  page.size = size;
  page.pixels.assign(std::size_t(size.x) * size.y, value);
  page.rowVersions.assign(size.y, 0);
}

}  // namespace tuppence

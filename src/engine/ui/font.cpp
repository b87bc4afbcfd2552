#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/io/files.h"

namespace tuppence {
namespace {

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

Font::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  Font::Bitmap bitmap{.size = Vec2i(source.width, source.rows), .topLeft = {glyph.left, glyph.top}};
  bitmap.coverage.resize(std::size_t{source.width} * source.rows);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(source.buffer + y * source.pitch, source.width, bitmap.coverage.begin() + y * bitmap.size.x);
  }
  return bitmap;
}

}  // namespace

struct Font::Face {
  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);  // closes the face too
  }

  float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  float capHeight = 0;
};

Font::Font() : face_(std::make_unique<Face>()) {
  const std::string path = AssetPath("fonts/main.otf").string();
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) ||
      FT_Stroker_New(face_->library, &face_->stroker) || FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE)) {
    throw std::runtime_error("cannot read the font " + path);
  }
  face_->capHeight = face_->ToEms(face_->face->glyph->metrics.height);
}

Font::~Font() = default;

float Font::capHeight() const { return face_->capHeight; }

float Font::Advance(char32_t character) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, character), FT_LOAD_NO_SCALE, &advance);
  return face_->ToEms(advance);
}

Font::Bitmap Font::Rasterise(char32_t character, float sizePixels, float growPixels) const {
  FT_Glyph glyph = nullptr;
  // Unhinted, so that the shape is the same at every size and its outline fits it.
  if (FT_Set_Char_Size(face_->face, 0, ToFixed(sizePixels), 0, 0) ||
      FT_Load_Char(face_->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->face->glyph, &glyph)) {
    return {};
  }
  if (growPixels > 0) {
    FT_Stroker_Set(face_->stroker, ToFixed(growPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  Bitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace tuppence

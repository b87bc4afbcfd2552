#include "engine/ui/font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/thread_pool.h"
#include "engine/io/files.h"

namespace tuppence {
namespace {

// Enough to rasterise a screenful of new text in a fraction of the time, without crowding a phone.
constexpr std::size_t kMaxWorkers = 4;
// A popup's title and a few labels: a popup's first frame is its slowest, and 40 glyphs took it 0.7 ms on its
// own. Fewer are rasterised on the calling thread, as the workers' faces cost memory and time to open.
constexpr std::size_t kLeastToShare = 16;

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

// Read only, and shared by every face.
struct Font::File {
  ~File() {
    if (bytes) munmap(bytes, size);
  }

  bool Open(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      size = static_cast<std::size_t>(status.st_size);
      void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
      bytes = mapped == MAP_FAILED ? nullptr : mapped;
    }
    close(descriptor);
    return bytes;
  }

  void* bytes = nullptr;
  std::size_t size = 0;
};

// FreeType's objects may not be used by two threads at once, so each thread that rasterises has its own.
struct Font::Face {
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (library) FT_Done_FreeType(library);  // closes the face too
  }

  // Over `file`, which must outlive the face. Only a face that opened whole has its stroker.
  bool Open(const File& file) {
    return !FT_Init_FreeType(&library) &&
           !FT_New_Memory_Face(library, static_cast<const FT_Byte*>(file.bytes),
                               static_cast<FT_Long>(file.size), 0, &face) &&
           !FT_Stroker_New(library, &stroker);
  }

  float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

  Bitmap Rasterise(char32_t character, float sizePixels, float growPixels) const {
    FT_Glyph glyph = nullptr;
    // Unhinted, so that the shape is the same at every size and its outline fits it.
    if (FT_Set_Char_Size(face, 0, ToFixed(sizePixels), 0, 0) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
      return {};
    }
    if (growPixels > 0) {
      FT_Stroker_Set(stroker, ToFixed(growPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    }
    Bitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
      bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  float capHeight = 0;
};

Font::Font() : file_(std::make_unique<File>()), face_(std::make_unique<Face>()) {
  const std::filesystem::path path = AssetPath("fonts/main.otf");
  if (!file_->Open(path) || !face_->Open(*file_) || FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE)) {
    throw std::runtime_error("cannot read the font " + path.string());
  }
  face_->capHeight = face_->ToEms(face_->face->glyph->metrics.height);
  workers_ = std::make_unique<ThreadPool>(kMaxWorkers);
  workerFaces_ = std::make_unique<std::unique_ptr<Face>[]>(workers_->participantCount());
}

Font::~Font() = default;

float Font::capHeight() const { return face_->capHeight; }

float Font::Advance(char32_t character) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, character), FT_LOAD_NO_SCALE, &advance);
  return face_->ToEms(advance);
}

Font::Bitmap Font::Rasterise(char32_t character, float sizePixels, float growPixels) const {
  return face_->Rasterise(character, sizePixels, growPixels);
}

std::vector<Font::Bitmap> Font::Rasterise(std::span<const Request> requests) const {
  std::vector<Bitmap> bitmaps(requests.size());
  if (requests.size() < kLeastToShare) {
    for (std::size_t i = 0; i < requests.size(); ++i) {
      bitmaps[i] = face_->Rasterise(requests[i].character, requests[i].sizePixels, requests[i].growPixels);
    }
    return bitmaps;
  }
  // Each participant touches only its own face and the slots of the requests it took.
  workers_->ForEach(requests.size(), [&](std::size_t participant, std::size_t index) {
    const Face* face = face_.get();
    if (participant > 0) {
      std::unique_ptr<Face>& own = workerFaces_[participant];
      if (!own) {
        own = std::make_unique<Face>();
        if (!own->Open(*file_)) Log::Error("A worker cannot open the font");
      }
      face = own.get();
    }
    if (face->stroker) {
      const Request& request = requests[index];
      bitmaps[index] = face->Rasterise(request.character, request.sizePixels, request.growPixels);
    }
  });
  return bitmaps;
}

}  // namespace tuppence

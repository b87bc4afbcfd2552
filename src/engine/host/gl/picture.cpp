/*
 * Encodes a Picture as an RGBA PNG in memory and then writes it in one atomic step, so a failed
 * encoding throws before the file is touched.
 */
#include "engine/host/gl/picture.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <string>

#include "engine/io/files.h"

namespace tuppence {

void WritePng(const std::filesystem::path& path, const Picture& picture) {
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  if (!stbi_write_png_to_func(append, &png, picture.size.x, picture.size.y, 4, picture.pixels.data(), 0)) {
    throw std::runtime_error("cannot encode " + path.string());
  }
  WriteFileAtomically(path, png);
}

}  // namespace tuppence

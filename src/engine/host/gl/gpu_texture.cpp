#include "engine/host/gl/gpu_texture.h"

#include <algorithm>
#include <utility>

namespace tuppence {
namespace {

// Coverage is loaded as premultiplied white ink with smaller levels of its own, so that a page of glyphs is
// read as the pages of art are: a driver that builds its programs for the formats and filters that they read
// then builds one for both. The smaller level serves text drawn at half its size, as a popup's is as it
// grows.
constexpr int kInkLevels = 2;

bool IsCoverage(const Texture& texture) { return texture.format == Texture::Format::Coverage; }

int GpuLevels(const Texture& texture) {
  if (!IsCoverage(texture)) return texture.levels;
  int levels = 1;
  while (levels < kInkLevels && std::min(texture.size.x, texture.size.y) >> levels > 0) ++levels;
  return levels;
}

void SetSampling(const Texture& texture) {
  const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
  set(GL_TEXTURE_MAX_LEVEL, GpuLevels(texture) - 1);
  set(GL_TEXTURE_MIN_FILTER, GpuLevels(texture) > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  set(GL_TEXTURE_WRAP_S, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  set(GL_TEXTURE_WRAP_T, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Each texel the mean of the four beneath it; an odd last row or column is left out, as the level's size is.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& coverage, int width) {
  const int rows = static_cast<int>(coverage.size()) / width;
  std::vector<std::uint8_t> half(std::size_t(width / 2) * (rows / 2));
  for (int y = 0; y < rows / 2; ++y) {
    for (int x = 0; x < width / 2; ++x) {
      const std::uint8_t* corner = &coverage[std::size_t(2 * y) * width + 2 * x];
      half[std::size_t(y) * (width / 2) + x] =
          static_cast<std::uint8_t>((corner[0] + corner[1] + corner[width] + corner[width + 1] + 2) / 4);
    }
  }
  return half;
}

// Rows [top, bottom) of the coverage at level 0, and those of each smaller level that they reach.
void LoadInk(const Texture& texture, const std::uint8_t* coverage, int top, int bottom) {
  const int levels = GpuLevels(texture);
  const int step = 1 << (levels - 1);
  top = top / step * step;
  bottom = std::min(texture.size.y, (bottom + step - 1) / step * step);
  std::vector<std::uint8_t> ink(coverage + std::size_t(top) * texture.size.x,
                                coverage + std::size_t(bottom) * texture.size.x);
  std::vector<std::uint8_t> white;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < levels; ++level) {
    const int width = texture.size.x >> level;
    if (level > 0) ink = Halved(ink, texture.size.x >> (level - 1));
    white.resize(4 * ink.size());
    for (std::size_t texel = 0; texel < ink.size(); ++texel) std::fill_n(&white[4 * texel], 4, ink[texel]);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, width, static_cast<GLsizei>(ink.size() / width),
                    GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  }
}

// With no pixels, the levels are only given room.
void UploadLevels(const Texture& texture, const std::uint8_t* pixels) {
  const bool ink = IsCoverage(texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < GpuLevels(texture); ++level) {
    const Vec2i size = texture.size >> level;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 ink ? nullptr : pixels);
    if (pixels && !ink) pixels += std::size_t(size.x) * size.y * 4;
  }
  if (ink && pixels) LoadInk(texture, pixels, 0, texture.size.y);
}

}  // namespace

void GpuTexture::Load(const Texture& texture) { Load(texture, nullptr); }

void GpuTexture::Load(const Texture& texture, const std::vector<std::uint8_t>& fetched) {
  Load(texture, &fetched);
}

void GpuTexture::Load(const Texture& texture, const std::vector<std::uint8_t>* fetched) {
  // The driver may keep the storage of the larger size alongside the new one.
  const bool resized = std::exchange(size_, texture.size) != texture.size;
  if (resized) name_.Renew();
  Bind();
  if (resized || !loaded_ || !LoadChangedRows(texture)) {
    SetSampling(texture);  // first, or the driver guesses how many levels to make room for
    if (!texture.fetch) {
      UploadLevels(texture, texture.pixels.data());
    } else {
      UploadLevels(texture, fetched ? fetched->data() : texture.fetch().data());
    }
  }
  loaded_ = true;
  version_ = texture.version;
}

bool GpuTexture::LoadSome(const Texture& texture, const std::vector<std::uint8_t>& fetched,
                          std::size_t bytes) {
  if (IsCoverage(texture)) {
    Load(texture, fetched);
    return true;
  }
  Bind();
  if (loadedBytes_ == 0) {
    size_ = texture.size;
    SetSampling(texture);
    UploadLevels(texture, nullptr);
  }
  std::size_t levelStart = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < texture.levels; ++level) {
    const Vec2i size = texture.size >> level;
    const std::size_t rowBytes = std::size_t(size.x) * 4;
    const std::size_t levelEnd = levelStart + rowBytes * size.y;
    if (loadedBytes_ < levelEnd && bytes > 0) {
      const std::size_t top = (loadedBytes_ - levelStart) / rowBytes;
      const std::size_t rows = std::min(size.y - top, bytes / rowBytes + (bytes % rowBytes != 0));
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, static_cast<GLint>(top), size.x, static_cast<GLsizei>(rows),
                      GL_RGBA, GL_UNSIGNED_BYTE, fetched.data() + loadedBytes_);
      loadedBytes_ += rows * rowBytes;
      bytes -= std::min(bytes, rows * rowBytes);
    }
    levelStart = levelEnd;
  }
  if (loadedBytes_ < levelStart) return false;
  loadedBytes_ = 0;
  loaded_ = true;
  version_ = texture.version;
  return true;
}

// A page of glyphs gains a few rows at a time; loading it whole each time would cost the frame a megabyte.
bool GpuTexture::LoadChangedRows(const Texture& texture) const {
  const auto& rows = texture.rowVersions;
  if (texture.levels != 1 || texture.fetch || std::ssize(rows) != texture.size.y) return false;
  const auto newer = [this](int version) { return version > version_; };
  const auto first = std::ranges::find_if(rows, newer);
  if (first == rows.end()) return false;  // a change that was not told row by row
  const auto end = std::ranges::find_if(rows.rbegin(), rows.rend(), newer).base();

  const int top = static_cast<int>(first - rows.begin());
  const int height = static_cast<int>(end - first);
  if (IsCoverage(texture)) {
    LoadInk(texture, texture.pixels.data(), top, top + height);
    return true;
  }
  const std::size_t rowBytes = std::size_t(texture.size.x) * 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.size.x, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  texture.pixels.data() + top * rowBytes);
  return true;
}

}  // namespace tuppence

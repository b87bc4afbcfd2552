/*
 * Copies a Texture into an OpenGL texture whole, by its changed rows or in instalments. Load does
 * its work in one call and prefers the changed rows where it can; LoadSome spreads fetched pixels
 * over several calls and keeps its place in loadedBytes_. Both leave the texture bound and, once
 * it is whole, note the version that later row updates are measured against.
 */
#include "engine/host/gl/gpu_texture.h"

#include <algorithm>
#include <utility>

namespace tuppence {
namespace {

// Acts on whichever texture is bound, so Bind comes first.
void SetSampling(const Texture& texture) {
  const bool coverage = texture.format == Texture::Format::Coverage;
  const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
  set(GL_TEXTURE_MAX_LEVEL, texture.levels - 1);
  set(GL_TEXTURE_MIN_FILTER, texture.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  set(GL_TEXTURE_WRAP_S, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  set(GL_TEXTURE_WRAP_T, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  // Premultiplied white ink has its coverage in every channel.
  set(GL_TEXTURE_SWIZZLE_G, coverage ? GL_RED : GL_GREEN);
  set(GL_TEXTURE_SWIZZLE_B, coverage ? GL_RED : GL_BLUE);
  set(GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
}

std::size_t PixelBytes(const Texture& texture) { return texture.format == Texture::Format::Coverage ? 1 : 4; }

// With no pixels, the levels are only given room.
void UploadLevels(const Texture& texture, const std::uint8_t* pixels) {
  const bool coverage = texture.format == Texture::Format::Coverage;
  // Rows lie packed without padding; the default alignment of 4 would misread one-byte texels at a
  // width such as 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < texture.levels; ++level) {
    const Vec2i size = texture.size >> level;
    glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // A null pointer has to stay null for the levels that follow.
    if (pixels) pixels += size.x * size.y * PixelBytes(texture);
  }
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
  // LoadChangedRows comes last because it writes into storage that must already exist at this
  // size. When it returns true, it has done the upload itself.
  if (resized || !loaded_ || !LoadChangedRows(texture)) {
    SetSampling(texture);  // first, or the driver guesses how many levels to make room for
    if (!texture.fetch) {
      UploadLevels(texture, texture.pixels.data());
    } else {
      // The vector that fetch returns lives until the end of this statement, and so through the
      // upload.
      UploadLevels(texture, fetched ? fetched->data() : texture.fetch().data());
    }
  }
  loaded_ = true;
  // Only now, as LoadChangedRows compares the rows with the version loaded before.
  version_ = texture.version;
}

// Each call of one load must be given the same pixels, since loadedBytes_ is an offset into them
// that runs on through all levels.
bool GpuTexture::LoadSome(const Texture& texture, const std::vector<std::uint8_t>& fetched,
                          std::size_t bytes) {
  Bind();
  // Nothing has been loaded yet, so every level is first given room for the rows to be written
  // into.
  if (loadedBytes_ == 0) {
    size_ = texture.size;
    SetSampling(texture);
    UploadLevels(texture, nullptr);
  }
  const bool coverage = texture.format == Texture::Format::Coverage;
  std::size_t levelStart = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < texture.levels; ++level) {
    const Vec2i size = texture.size >> level;
    const std::size_t rowBytes = size.x * PixelBytes(texture);
    const std::size_t levelEnd = levelStart + rowBytes * size.y;
    // Levels already full are skipped. Bytes remain only if all earlier levels are full, so
    // loadedBytes_ is never below levelStart here and the subtraction cannot wrap.
    if (loadedBytes_ < levelEnd && bytes > 0) {
      const std::size_t top = (loadedBytes_ - levelStart) / rowBytes;
      // Rounds up to whole rows: with 400 bytes a row, a budget of 1000 loads three rows, unless
      // fewer are left in the level.
      const std::size_t rows = std::min(size.y - top, bytes / rowBytes + (bytes % rowBytes != 0));
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, static_cast<GLint>(top), size.x, static_cast<GLsizei>(rows),
                      coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, fetched.data() + loadedBytes_);
      loadedBytes_ += rows * rowBytes;
      // Whole rows may exceed the budget, and an unsigned difference would wrap, so it stops at
      // zero. What a small level leaves over goes to the next.
      bytes -= std::min(bytes, rows * rowBytes);
    }
    levelStart = levelEnd;
  }
  // By now levelStart is the size of all levels together.
  if (loadedBytes_ < levelStart) return false;
  // Back to zero, so that the next call begins a new load.
  loadedBytes_ = 0;
  loaded_ = true;
  version_ = texture.version;
  return true;
}

// A page of glyphs gains a few rows at a time; loading it whole each time would cost the frame a megabyte.
bool GpuTexture::LoadChangedRows(const Texture& texture) const {
  const auto& rows = texture.rowVersions;
  // Needs one version per row and a single level whose pixels are held in `pixels`; otherwise the
  // caller loads everything.
  if (texture.levels != 1 || texture.fetch || std::ssize(rows) != texture.size.y) return false;
  const auto newer = [this](int version) { return version > version_; };
  const auto first = std::ranges::find_if(rows, newer);
  if (first == rows.end()) return false;  // a change that was not told row by row
  // One past the last newer row. With version_ 2 and rows at 1, 3, 1, 4, 1, the span is rows 1 to
  // 3: the unchanged row between goes along, so that one upload is enough.
  const auto end = std::ranges::find_if(rows.rbegin(), rows.rend(), newer).base();

  const bool coverage = texture.format == Texture::Format::Coverage;
  const int top = static_cast<int>(first - rows.begin());
  const int height = static_cast<int>(end - first);
  const std::size_t rowBytes = std::size_t(texture.size.x) * (coverage ? 1 : 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.size.x, height, coverage ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, texture.pixels.data() + top * rowBytes);
  return true;
}

}  // namespace tuppence

#include "engine/host/gl/gpu_texture.h"

#include <utility>

namespace tuppence {
namespace {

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

void UploadLevels(const Texture& texture, const std::uint8_t* pixels) {
  const bool coverage = texture.format == Texture::Format::Coverage;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < texture.levels; ++level) {
    const Vec2i size = texture.size >> level;
    glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    pixels += size.x * size.y * (coverage ? 1 : 4);
  }
}

}  // namespace

void GpuTexture::Load(const Texture& texture) {
  // The driver may keep the storage of the larger size alongside the new one.
  if (std::exchange(size_, texture.size) != texture.size) name_.Renew();
  Bind();
  SetSampling(texture);  // first, or the driver guesses how many levels to make room for
  UploadLevels(texture, texture.fetch ? texture.fetch().data() : texture.pixels.data());
}

}  // namespace tuppence

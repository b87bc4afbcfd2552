#pragma once

#include "engine/graphics/texture.h"
#include "engine/host/gl/gl_objects.h"
#include "engine/host/gl/gpu_cache.h"

namespace tuppence {

class GpuTexture {
 public:
  void Load(const Texture& texture);
  // With the pixels that `texture.fetch` gave.
  void Load(const Texture& texture, const std::vector<std::uint8_t>& fetched);
  // Loads those pixels a few rows at a time, so that no frame carries a whole page: each call loads rows of
  // at least `bytes`, or all that are left, and tells whether the texture is whole.
  bool LoadSome(const Texture& texture, const std::vector<std::uint8_t>& fetched, std::size_t bytes);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

 private:
  void Load(const Texture& texture, const std::vector<std::uint8_t>* fetched);
  bool LoadChangedRows(const Texture& texture) const;

  GlTexture name_;
  Vec2i size_{0};
  int version_ = 0;
  bool loaded_ = false;
  std::size_t loadedBytes_ = 0;  // of a load that LoadSome has begun
};

using GpuTextures = GpuCache<Texture, GpuTexture>;

}  // namespace tuppence

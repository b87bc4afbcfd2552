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
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

 private:
  void Load(const Texture& texture, const std::vector<std::uint8_t>* fetched);
  bool LoadChangedRows(const Texture& texture) const;

  GlTexture name_;
  Vec2i size_{0};
  int version_ = 0;
  bool loaded_ = false;
};

using GpuTextures = GpuCache<Texture, GpuTexture>;

}  // namespace tuppence

#pragma once

#include "engine/graphics/texture.h"
#include "engine/host/gl/gl_objects.h"
#include "engine/host/gl/gpu_cache.h"

namespace tuppence {

class GpuTexture {
 public:
  void Load(const Texture& texture);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

 private:
  bool LoadChangedRows(const Texture& texture) const;

  GlTexture name_;
  Vec2i size_{0};
  int version_ = 0;
  bool loaded_ = false;
};

using GpuTextures = GpuCache<Texture, GpuTexture>;

}  // namespace tuppence

#pragma once

#include <vector>

#include "engine/graphics/quad_batch.h"
#include "engine/host/gl/gpu_texture.h"
#include "engine/host/gl/shader_program.h"
#include "engine/render/quad_runs.h"

namespace tuppence {

// Draws flat things, with the depth and blend state that it finds.
class QuadPainter {
 public:
  explicit QuadPainter(GpuTextures& textures);

  // `projection` takes the corners to clip space. Quads that share a texture are drawn together where their
  // order cannot show.
  void Paint(const QuadBatch& batch, const Mat4& projection);
  // The bound texture over the whole screen, texel for pixel.
  void PaintPicture();

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // premultiplied
  };

  void Add(const std::array<Corner, 4>& corners);
  void Flush(const Texture* texture, const Mat4& projection, bool grey = false);
  void Draw(ShaderProgram& program, const Mat4& projection);

  GpuTextures& textures_;
  ShaderProgram plain_{"quad", "PLAIN"};
  ShaderProgram textured_{"quad", "TEXTURED"};
  ShaderProgram grey_{"quad", "GREY"};
  GlVertexArray vertexArray_;
  GlBuffer buffer_;
  QuadRuns runs_;
  std::vector<Corner> corners_;
};

}  // namespace tuppence

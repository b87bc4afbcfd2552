/*
 * Turns batches of quads into triangles and draws them run by run. Paint gathers the runs, Add
 * piles their corners up in corners_, and Flush picks the program before Draw uploads the pile and
 * clears it for the next run.
 */
#include "engine/host/gl/quad_painter.h"

namespace tuppence {
namespace {

// Light that hides nothing adds, so additive quads need no blend state of their own.
Vec4 Premultiplied(Color color, bool additive) {
  // Red at half alpha becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) if additive: the zero alpha
  // leaves what is beneath at full strength.
  return {Vec3(color.r, color.g, color.b) * color.a, additive ? 0 : color.a};
}

}  // namespace

QuadPainter::QuadPainter(GpuTextures& textures) : textures_(textures) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  PointAttribute<Corner>(0, 3, offsetof(Corner, position));
  PointAttribute<Corner>(1, 2, offsetof(Corner, uv));
  PointAttribute<Corner>(2, 4, offsetof(Corner, color));
}

void QuadPainter::Paint(const QuadBatch& batch, const Mat4& projection) {
  runs_.Gather(batch, projection);
  for (const QuadRuns::Run& run : runs_.runs()) {
    for (const int index : run.quads) {
      const Quad& quad = batch[index];
      const Vec4 color = Premultiplied(quad.color, quad.additive);
      const auto corner = [&](int i) { return Corner{quad.corners[i], quad.uvs[i], color}; };
      Add({corner(0), corner(1), corner(2), corner(3)});
    }
    Flush(run.texture, projection, run.grey);
  }
}

void QuadPainter::Add(const std::array<Corner, 4>& corners) {
  // Two triangles that share the diagonal from 0 to 2, so the corners must come in order around
  // the quad.
  for (const int i : {0, 1, 2, 0, 2, 3}) corners_.push_back(corners[i]);
}

void QuadPainter::PaintPicture() {
  // Already in clip space, hence the identity projection: x from -1 to 1 becomes u from 0 to 1,
  // and a depth of 1 is the far plane.
  const auto corner = [](float x, float y) { return Corner{{x, y, 1}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
  Add({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
  Draw(textured_, Mat4(1));
}

void QuadPainter::Flush(const Texture* texture, const Mat4& projection, bool grey) {
  if (corners_.empty()) return;
  if (texture) textures_.Get(*texture).Bind();
  Draw(!texture ? plain_ : grey ? grey_ : textured_, projection);
}

void QuadPainter::Draw(ShaderProgram& program, const Mat4& projection) {
  program.Use();
  program.Set("projection", projection);
  glBindVertexArray(vertexArray_);
  Upload(GL_ARRAY_BUFFER, buffer_, corners_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
  corners_.clear();
}

}  // namespace tuppence

#include "engine/host/gl/quad_painter.h"

namespace tuppence {
namespace {

// Beside the column, the background lies in its shadow and then darkens towards the screen's edge.
constexpr float kShadowWidth = 0.05f;  // of the column's width
constexpr float kLightInShadow = 0.62f;
constexpr float kLightBeyondShadow = 0.76f;
constexpr float kLightAtEdge = 0.6f;

// Light that hides nothing adds, so additive quads need no blend state of their own.
Vec4 Premultiplied(Color color, bool additive) {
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

void QuadPainter::PaintBackground(const DrawList& list) {
  const auto corner = [&](float x, float y, float light) {
    const Color color = y > 0 ? list.backgroundTop : list.backgroundBottom;
    return Corner{{x, y, 1}, {}, {Vec3(color.r, color.g, color.b) * light, 1}};
  };
  const auto band = [&](float from, float fromLight, float to, float toLight) {
    Add({corner(from, -1, fromLight), corner(from, 1, fromLight), corner(to, 1, toLight),
         corner(to, -1, toLight)});
  };

  const float edge = list.column.size().x / static_cast<float>(list.screenSize.x);
  const float shadowEnd = edge * (1 + 2 * kShadowWidth);
  band(-edge, 1, edge, 1);
  for (const float side : {-1.f, 1.f}) {
    if (edge < 1) band(side * edge, kLightInShadow, side * shadowEnd, kLightBeyondShadow);
    if (shadowEnd < 1) band(side * shadowEnd, kLightBeyondShadow, side, kLightAtEdge);
  }
  Flush(nullptr, Mat4(1));
}

void QuadPainter::Add(const std::array<Corner, 4>& corners) {
  for (const int i : {0, 1, 2, 0, 2, 3}) corners_.push_back(corners[i]);
}

void QuadPainter::PaintPicture() {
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

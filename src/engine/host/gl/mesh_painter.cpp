#include "engine/host/gl/mesh_painter.h"

#include <cmath>
#include <optional>

#include "engine/graphics/outline.h"

namespace tuppence {
namespace {

// The inputs of mesh.vert. Those from kRows on are per instance.
enum Location : GLuint {
  kPosition,
  kNormal,
  kUv,
  kPaint,
  kRows,
  kColor = kRows + 3,
  kEmission,
  kFinish,
  kDecalUv,
  kDecalColor,
  kLocationCount
};

// A driver may lay out a vertex array's inputs anew, and build its vertex programs again, once it sees the
// array change between draws (here on the fourth draw); this many empty draws get that over with.
constexpr int kDrawsToSettle = 8;

}  // namespace

void MeshPainter::GpuMesh::Load(const Mesh& mesh) {
  const GLenum usage = mesh.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
}

MeshPainter::MeshPainter(GpuTextures& textures, SeparateStages::Pairing pairing)
    : textures_(textures), programs_(pairing) {
  glBindVertexArray(vertexArray_);
  for (GLuint location = kRows; location < kLocationCount; ++location) glVertexAttribDivisor(location, 1);
}

void MeshPainter::Prepare(const DrawList& list) {
  meshes_.DropDead();
  Upload(GL_ARRAY_BUFFER, instances_, list.instances);
}

void MeshPainter::Paint(const DrawList& list, const std::vector<MeshDraw>& draws) {
  glBindVertexArray(vertexArray_);
  glEnable(GL_CULL_FACE);
  if (!settled_ && !draws.empty()) Settle(draws.front().style);
  std::optional<MeshStyle::Surface> inUse;
  for (const auto& [style, firstInstance, instanceCount] : draws) {
    if (std::exchange(inUse, style.surface) != style.surface) {
      programs_.Use(style.surface);
      programs_.Set("viewProjection", list.viewProjection);
      programs_.Set("toViewer", list.toViewer);
    }
    if (style.decal) textures_.Get(*style.decal).Bind();
    // The world is left-handed, so a triangle that faces the viewer runs clockwise.
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);

    const Mesh& mesh = *style.mesh;
    const Mesh::Part& part = mesh.parts[style.part];
    if (style.surface == MeshStyle::Surface::Folded) SetFold(*part.fold);
    PointAtMesh(mesh);
    if (style.firstWeight >= 0) PointAtBlendedPositions(mesh, &list.blendWeights[style.firstWeight]);
    PointAtInstances(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_SHORT,
                            reinterpret_cast<void*>(part.firstIndex * sizeof(std::uint16_t)), instanceCount);
  }
  glDisable(GL_CULL_FACE);
}

// Every draw moves the instance inputs, so the driver's first layout would serve only the first few draws.
void MeshPainter::Settle(const MeshStyle& style) {
  programs_.Use(style.surface);
  PointAtMesh(*style.mesh);
  for (int draw = 0; draw < kDrawsToSettle; ++draw) {
    PointAtInstances(draw);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 0, 1);
  }
  settled_ = true;
}

void MeshPainter::SetFold(const Fold& fold) const {
  const auto paint = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
  programs_.Set("foldSize", std::array{Vec2(fold.radius, fold.inset)});
  const float halfSpan = (fold.toDegrees - fold.fromDegrees) / 2;
  const Vec2 middle = Outlines::Direction(fold.fromDegrees + halfSpan);
  programs_.Set("foldArc", std::array{Vec4(middle, std::cos(glm::radians(halfSpan)), 0)});
  programs_.Set("foldDepths", std::array{Vec4(fold.foot, fold.crease, fold.brim, fold.top)});
  programs_.Set("foldNormals", fold.normals);
  programs_.Set("foldPaints",
                std::array{paint(fold.paints[0]), paint(fold.paints[1]), paint(fold.paints[2])});
}

void MeshPainter::PointAtMesh(const Mesh& mesh) {
  const GpuMesh& copy = meshes_.Get(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  PointAttribute<Vertex>(kPosition, 3, offsetof(Vertex, position));
  PointAttribute<Vertex>(kNormal, 3, offsetof(Vertex, normal));
  PointAttribute<Vertex>(kUv, 2, offsetof(Vertex, uv));
  PointAttribute<Vertex>(kPaint, 4, offsetof(Vertex, color));
}

// Few meshes have shapes, and those are small, so they are blended here rather than in every vertex shader.
void MeshPainter::PointAtBlendedPositions(const Mesh& mesh, const float* weights) {
  blended_.clear();
  for (const Vertex& vertex : mesh.vertices) blended_.push_back(vertex.position);
  for (const Mesh::BlendShape& shape : mesh.blendShapes) {
    const float weight = *weights++;
    for (std::size_t i = 0; i < std::min(shape.size(), blended_.size()); ++i)
      blended_[i] += shape[i] * weight;
  }
  Upload(GL_ARRAY_BUFFER, blendedPositions_, blended_);
  PointAttribute<Vec3>(kPosition, 3, 0);
}

// OpenGL ES 3.0 cannot start a draw at a later instance, so the inputs are moved there instead.
void MeshPainter::PointAtInstances(int first) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const auto point = [first](GLuint location, int floats, std::size_t offset) {
    PointAttribute<MeshInstance>(location, floats, first * sizeof(MeshInstance) + offset);
  };
  for (GLuint row = 0; row < 3; ++row)
    point(kRows + row, 4, offsetof(MeshInstance, rows) + row * sizeof(Vec4));
  point(kColor, 4, offsetof(MeshInstance, color));
  point(kEmission, 3, offsetof(MeshInstance, emission));
  point(kFinish, 3, offsetof(MeshInstance, finish));
  point(kDecalUv, 4, offsetof(MeshInstance, decalUv));
  point(kDecalColor, 4, offsetof(MeshInstance, decalColor));
}

}  // namespace tuppence

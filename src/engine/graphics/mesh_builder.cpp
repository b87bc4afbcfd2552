/*
 * Turns outlines and profiles into the vertices, triangles and parts of one mesh. Each shape adds
 * its vertices under the current place and paint, then joins them by index, and the triangles go
 * to the part that was opened last. Because state applies at the moment a vertex is added, a call
 * to set it must come before the shape it is for. Normals are settled first, and the winding of
 * the triangles is derived from them.
 */
#include "engine/graphics/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace tuppence {
namespace {

constexpr Vec3 kUp{0, 0, -1};

// Away from the outline, and along z; as long as the stretch itself, so that long stretches stay flat.
Vec2 NormalOf(ProfilePoint from, ProfilePoint to) { return {from.z - to.z, to.offset - from.offset}; }

}  // namespace

MeshBuilder& MeshBuilder::Part(int materialSlot) {
  // The part starts empty where the indices now end; AddTriangle lengthens it, so the triangles of
  // a part are contiguous.
  mesh_->parts.push_back(
      {.firstIndex = static_cast<int>(mesh_->indices.size()), .materialSlot = materialSlot});
  return *this;
}

MeshBuilder& MeshBuilder::DecalPart(int materialSlot, Vec2 decalSize) {
  Part(materialSlot);
  mesh_->parts.back().showsDecal = true;
  decalSize_ = decalSize;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
  position_ = position;
  rotation_ = rotation;
  scale_ = scale;
  return *this;
}

MeshBuilder& MeshBuilder::Paint(Color paint) {
  paint_ = paint;
  return *this;
}

// Lays down one row of vertices for each profile point and joins it to the row before. A normal is
// the sum of those of the two stretches that meet at the point, so the longer stretch weighs more.
MeshBuilder& MeshBuilder::Sweep(const Outline& outline, const Profile& profile) {
  const int count = static_cast<int>(outline.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint here = profile[i];
    const Vec2 arriving = i > 0 ? NormalOf(profile[i - 1], here) : Vec2(0);
    const Vec2 normal = arriving + (i + 1 < profile.size() ? NormalOf(here, profile[i + 1]) : Vec2(0));
    const int row = static_cast<int>(mesh_->vertices.size());
    for (const auto& [position, outward] : outline) {
      AddVertex({position + outward * here.offset, here.z}, {outward * normal.x, normal.y}, here.paint);
    }
    // A point given twice has a stretch of no length between its copies: no strip is needed there,
    // and each copy keeps the normal of its own side, which makes the crease sharp.
    if (arriving != Vec2(0)) AddStrip(row - count, row, count);
  }
  return *this;
}

// Stores the bent surface as numbers in the current part and builds only an upright band for it.
// The profile needs three points, or `at` throws. A part holds one fold, so a second call in the
// same part would replace the first.
MeshBuilder& MeshBuilder::FoldedLathe(float radius, float fromDegrees, float toDegrees, int segments,
                                      const Profile& profile, float top) {
  const auto& [foot, crease, brim] = std::array{profile.at(0), profile.at(1), profile.at(2)};
  // For a foot at (0, 0), a crease at (0, -0.8) and a brim at (-0.2, -1), the wall is (0.8, 0) and
  // the slope (0.2, -0.2); the crease takes the direction of their sum, (1, -0.2).
  const Vec2 wall = NormalOf(foot, crease);
  const Vec2 slope = NormalOf(crease, brim);
  if (mesh_->parts.empty()) Part(0);
  mesh_->parts.back().fold =
      Fold{.radius = radius,
           .fromDegrees = fromDegrees,
           .toDegrees = toDegrees,
           .foot = foot.z,
           .crease = crease.z,
           .brim = brim.z,
           .top = top,
           .inset = -brim.offset,
           .normals = {glm::normalize(wall), glm::normalize(wall + slope), glm::normalize(slope)},
           .paints = {foot.paint, crease.paint, brim.paint}};
  const Outline arc = Outlines::Arc(radius, fromDegrees, toDegrees, segments);
  const int count = static_cast<int>(arc.size());
  const int row = static_cast<int>(mesh_->vertices.size());
  // The vertices stay white and point straight outward, since the profile's paints and normals
  // travel in the fold.
  for (const float depth : {foot.z, top}) {
    for (const auto& [position, outward] : arc) AddVertex({position, depth}, {outward, 0}, kWhite);
  }
  AddStrip(row, row + count, count);
  return *this;
}

MeshBuilder& MeshBuilder::Face(const Outline& outline, ProfilePoint level) {
  Fill(outline, level, kUp);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 size) {
  const int first = static_cast<int>(mesh_->vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    AddVertex({corner * size / 2.f, 0}, kUp, kWhite);
  }
  AddStrip(first, first + 2, 2);
  return *this;
}

MeshBuilder& MeshBuilder::Slab(const Outline& outline, float thickness, float bevel) {
  const float half = thickness / 2;
  // A thickness of 2 with a bevel of 0.25 runs through (-0.25, 1), (0, 0.75), (0, -0.75) and
  // (-0.25, -1). The two faces below have vertices of their own, so they stay flat beside the
  // shaded bevel.
  Sweep(outline, {{-bevel, half}, {0, half - bevel}, {0, bevel - half}, {-bevel, -half}});
  Fill(outline, {-bevel, -half}, kUp);
  Fill(outline, {-bevel, half}, -kUp);
  return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float bevel) {
  // The corner radius must exceed the bevel, which draws the outline in by that much: a bevel of
  // 0.4 gives corners of 0.5, and 0.1 remains at the faces.
  return Slab(Outlines::RoundedRect(Vec2(size), bevel * 1.25f, 2), size.z, bevel);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  Vec3 across{0.6f, 0.48f,
              0.64f};  // along no axis, and carried from ring to ring so that the tube never twists
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The direction at a ring runs from the point before to the point after, or along the one
    // stretch at either end. These two points must differ, or there is no direction to normalise.
    const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
    // Removes the part of the last ring's axis that lies along the new direction, which turns it
    // as little as possible.
    across = glm::normalize(across - along * glm::dot(across, along));
    const int row = static_cast<int>(mesh_->vertices.size());
    for (const OutlinePoint& point : Outlines::Circle(1, sides)) {
      const Vec3 normal = across * point.outward.x + glm::cross(along, across) * point.outward.y;
      AddVertex(path[i] + normal * radius, normal, kWhite);
    }
    // A circle repeats its first point, so a ring has sides + 1 vertices.
    if (i > 0) AddStrip(row - sides - 1, row, sides + 1);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Wire(const Outline& outline, float radius, int sides) {
  Profile section;
  // Runs clockwise from the underside, past the outside at 0 degrees to the top at -90, because a
  // profile must climb the outside before it turns inwards.
  for (const OutlinePoint& point : Outlines::Arc(radius, 90, -270, sides)) {
    section.push_back({point.position.x, point.position.y});
  }
  return Sweep(outline, section);
}

MeshBuilder& MeshBuilder::BlendShape(const std::function<Vec3(Vec3)>& shift) {
  Mesh::BlendShape& shape = mesh_->blendShapes.emplace_back();
  // The function gets positions as already placed by At, and returns how far to move them, not
  // where to.
  for (const Vertex& vertex : mesh_->vertices) shape.push_back(shift(vertex.position));
  return *this;
}

MeshRef MeshBuilder::Build() {
  // Vertices added after a shape was recorded get a zero shift, so that every shape matches the
  // vertex count.
  for (Mesh::BlendShape& shape : mesh_->blendShapes) shape.resize(mesh_->vertices.size(), Vec3(0));
  // This leaves the builder without a mesh, hence the single call.
  return std::move(mesh_);
}

int MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color paint) {
  // Normals are divided by the scale so that they stay upright on a stretched surface, so no
  // component of it may be 0. The decal is mapped from the position before placement, with y
  // flipped: at a decal size of 2, the point (1, 1) gets (1, 0), its top right.
  mesh_->vertices.push_back({.position = position_ + rotation_ * (position * scale_),
                             .normal = glm::normalize(rotation_ * (normal / scale_)),
                             .uv = 0.5f + Vec2(position.x, -position.y) / decalSize_,
                             .color = paint * paint_});
  return static_cast<int>(mesh_->vertices.size()) - 1;
}

// The winding follows from the normals, so no shape has to care about it, mirrored or not.
void MeshBuilder::AddTriangle(int a, int b, int c) {
  const std::vector<Vertex>& v = mesh_->vertices;
  const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  if (mesh_->parts.empty()) Part(0);
  // Indices have 16 bits, so a mesh can use vertices 0 to 65535.
  for (const int index : {a, b, c}) mesh_->indices.push_back(static_cast<std::uint16_t>(index));
  mesh_->parts.back().indexCount += 3;
}

void MeshBuilder::AddStrip(int firstRow, int secondRow, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    AddTriangle(firstRow + i, firstRow + i + 1, secondRow + i);
    AddTriangle(firstRow + i + 1, secondRow + i + 1, secondRow + i);
  }
}

// Halving the outline again and again makes a few fat triangles, which are cheaper to fill than a fan.
void MeshBuilder::Fill(const Outline& outline, ProfilePoint level, Vec3 normal) {
  const int first = static_cast<int>(mesh_->vertices.size());
  // The closing point repeats the first and would only add triangles without area.
  const int count = static_cast<int>(outline.size()) - 1;
  for (const auto& [position, outward] : std::span(outline).first(count)) {
    AddVertex({position + outward * level.offset, level.z}, normal, level.paint);
  }
  // Each round cuts off every second corner that is left. With 8 points, the first gives (0, 1,
  // 2), (2, 3, 4), (4, 5, 6) and (6, 7, 0), the second (0, 2, 4) and (4, 6, 0): six triangles in
  // all.
  for (int step = 1; 2 * step < count; step *= 2) {
    for (int i = 0; i + step < count; i += 2 * step) {
      AddTriangle(first + i, first + i + step, first + (i + 2 * step < count ? i + 2 * step : 0));
    }
  }
}

}  // namespace tuppence

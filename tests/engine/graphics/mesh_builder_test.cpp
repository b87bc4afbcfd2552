/*
 * Checks solids by the signed volume that their triangles enclose, then checks how a blend shape
 * and a second part divide the vertices and indices of two quads.
 */
#include "engine/graphics/mesh_builder.h"

#include <gtest/gtest.h>

namespace tuppence {
namespace {

// It comes out right only for a surface that is closed and seen from outside everywhere.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    // Signed volume of the tetrahedron between the origin and this triangle. What lies outside the
    // solid cancels out between triangles that face towards the origin and away from it, so a
    // flipped or absent triangle shifts the sum.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsWhereverTheyAreTurnedOrMirrored) {
  // The second scale mirrors x, which reverses the winding of the triangles; unless the builder
  // turns them back, the volume comes out negative.
  for (const Vec3 scale : {Vec3(1), Vec3(-1, 1, 1)}) {
    const auto placed = [&] {
      MeshBuilder builder;
      builder.At({3, -2, 5}, Euler(20, 130, 70), scale);
      return builder;
    };
    EXPECT_NEAR(Volume(*placed().RoundedBox({1, 2, 3}, 0.01f).Build()), 6, 0.01);
    EXPECT_NEAR(Volume(*placed().Slab(Outlines::Circle(1, 101), 2, 0.01f).Build()), 2 * kPi, 0.01);
    // A ring of radius 2 with a wire of radius 0.5 holds 2 * pi^2 * 2 * 0.25 = pi^2.
    EXPECT_NEAR(Volume(*placed().Wire(Outlines::Circle(2, 90), 0.5f, 90).Build()), kPi * kPi, 0.03);
  }
}

TEST(MeshBuilder, BlendShapeLeavesLaterShapesAlone) {
  const MeshRef mesh = MeshBuilder()
                           .Quad(Vec2(1))
                           .BlendShape([](Vec3) { return Vec3(0, 0, 1); })
                           .Part(1)
                           .Quad(Vec2(1))
                           .Build();
  // Each quad has four vertices: 0 to 3 carry the offset, and 4 to 7, added after the shape, are
  // filled up with zero.
  ASSERT_EQ(mesh->blendShapes.at(0).size(), 8u);
  EXPECT_EQ(mesh->blendShapes[0][3], Vec3(0, 0, 1));
  EXPECT_EQ(mesh->blendShapes[0][4], Vec3(0));
  EXPECT_EQ(mesh->parts.at(1).firstIndex, mesh->parts[0].indexCount);
}

}  // namespace
}  // namespace tuppence

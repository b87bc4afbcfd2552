/*
 * Hangs a rope between two pins and checks its sag, sleep, mesh and tearing, once for each drawing
 * style. The body moves particles in world space, and the renderer turns them into a mesh in the
 * space of the rope's object, which stands apart from the pins on purpose. The mesh's version
 * shows whether the rope is awake, since it stays the same while nothing moves.
 */
#include "engine/physics/rope_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class RopeTest : public EngineTest, public testing::WithParamInterface<RopeRenderer::Style> {
 protected:
  RopeTest() {
    rope.object().Add<RopeRenderer>(GetParam());
    rope.Build({{-0.5f, 0, 0}, {0.5f, 0, 0}});
    rope.pins = {start, end};
    // The pins are 4 apart, so the 0.3 to spare lets the middle sink by about sqrt(3 / 8 * 4 *
    // 0.3) = 0.67.
    rope.ChangeLength(4.3f);
    RunFor(4);
  }

  // Both pins start at y = 0, so the depth of the middle particle is the sag.
  float Sag() const { return -rope.particles()[rope.elementCount() / 2].y; }
  bool IsAtRest() {
    const int version = renderer.mesh->version;
    RunFrames(2);
    return renderer.mesh->version == version;
  }

  // Members are created in this order, after the engine and before the constructor's body, which
  // relies on all four.
  SceneObject& start = SceneObject::Create("Start").SetPosition({-2, 0, 0});
  SceneObject& end = SceneObject::Create("End").SetPosition({2, 0, 0});
  RopeBody& rope = SceneObject::Create("Rope").SetPosition({3, 2, 1}).Add<RopeBody>();
  MeshRenderer& renderer = rope.object().Add<MeshRenderer>(nullptr, Share({}));
};

TEST_P(RopeTest, SagsLessTheLowerItsStretchingScale) {
  EXPECT_NEAR(Sag(), 0.7f, 0.1f);
  // Returning to 0.2 after the rope was pulled taut must give the same sag as before, so the scale
  // leaves no lasting change.
  for (const auto& [scale, sag] : {std::pair(0.2f, 0.5f), {-2.5f, 0.f}, {0.2f, 0.5f}}) {
    rope.stretchingScale = scale;
    RunFor(4);
    EXPECT_NEAR(Sag(), sag, 0.1f) << scale;
    EXPECT_TRUE(IsAtRest()) << scale;
  }
}

TEST_P(RopeTest, SleepsUntilAPinMoves) {
  ASSERT_TRUE(IsAtRest());
  // The first place is far beyond the rope's length and the third coincides with the other pin;
  // the end must follow its pin even so. The last brings it back to where it began.
  for (const Vec3 place : {Vec3(30, 9, -4), Vec3(-2, -3, 0), start.position(), Vec3(2, 0, 0)}) {
    end.SetPosition(place);
    EXPECT_FALSE(IsAtRest());
    EXPECT_LT(glm::distance(rope.particles().back(), place), 1e-4f);
    RunFor(6);
    EXPECT_TRUE(IsAtRest()) << place.x;
  }
}

TEST_P(RopeTest, TheMeshSpansThePinsWhereverItsObjectIs) {
  // Starts from a point on the rope, since bounds that began at zero could hide a mesh that does
  // not reach that far.
  Bounds drawn{{0, -Sag(), 0}, {0, -Sag(), 0}};
  for (const Vertex& vertex : renderer.mesh->vertices)
    drawn.Encapsulate(rope.object().TransformPoint(vertex.position));
  EXPECT_NEAR(drawn.min.x, -2, 0.2f);
  EXPECT_NEAR(drawn.max.x, 2, 0.2f);
  EXPECT_NEAR(drawn.max.y, 0, 0.3f);
}

TEST_P(RopeTest, TornHalvesHangFromTheirPinsThenFallAndShrinkAway) {
  const int middle = rope.elementCount() / 2;
  // Parts the particles middle and middle + 1, each of which ends up straight below its own pin.
  rope.Tear(middle);
  RunFor(4);
  EXPECT_NEAR(rope.particles()[middle].x, -2, 0.05f);
  EXPECT_NEAR(rope.particles()[middle + 1].x, 2, 0.05f);

  // Two ways to let go: the pinned object is destroyed, or the pin is cleared.
  Destroy(start);
  rope.pins[1] = nullptr;
  RunFrames(1);
  rope.ChangeLength(rope.restLength() / 2);
  RunFrames(6);
  // The first half carries half of the rest length and is still stretched out as it falls.
  EXPECT_NEAR(glm::distance(rope.particles().front(), rope.particles()[middle]), rope.restLength() / 2, 0.1f);

  rope.ChangeLength(0);
  RunFor(2);
  EXPECT_LT(rope.particles().front().y, -4);
  EXPECT_LT(glm::distance(rope.particles().front(), rope.particles()[middle]), 0.01f);
  // With all particles of a half in one point there is no direction along the rope, and a division
  // by its length would give values that are not finite.
  for (const Vertex& vertex : renderer.mesh->vertices)
    ASSERT_TRUE(std::isfinite(glm::length(vertex.position + vertex.normal)));
}

INSTANTIATE_TEST_SUITE_P(Styles, RopeTest,
                         testing::Values(RopeRenderer::Style::Rope, RopeRenderer::Style::Chain));

}  // namespace
}  // namespace tuppence

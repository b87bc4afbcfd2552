/*
 * Casts rays at boxes and cylinders and checks which shape is hit, where, and how the object's
 * transform moves the shape and its bounds. Rays start at z = -10 and run towards greater z, so a
 * smaller z is nearer.
 */
#include "engine/physics/collider.h"

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using ColliderTest = EngineTest;
using Shape = Collider::Shape;

Collider& Place(Shape shape, Vec3 position) {
  return SceneObject::Create("Shape").SetPosition(position).Add<Collider>(shape, Vec3(1, 1, 0.2f));
}

Collider* HitFromAbove(Vec2 at, float reach = 100, LayerMask mask = kAllLayers) {
  const auto hit = Raycast({Vec3(at, -10)}, reach, mask);
  return hit ? hit->collider : nullptr;
}

TEST_F(ColliderTest, FindsTheNearestShapeThatTheRayMayHit) {
  Collider& box = Place(Shape::Box, {0, 0, 0});
  Collider& disc = Place(Shape::Cylinder, {0, 0, -1});
  disc.object().layer = 3;

  EXPECT_EQ(HitFromAbove({0.3f, 0.3f}), &disc);
  // The corner point is 0.64 from the axis, outside the disc's radius of 0.5 but inside the box,
  // which reaches 0.5 each way.
  EXPECT_EQ(HitFromAbove({0.45f, 0.45f}), &box);
  EXPECT_EQ(HitFromAbove({0.55f, 0}), nullptr);
  // The disc's near face is at z = -1.1, 8.9 from the start of the ray.
  EXPECT_EQ(HitFromAbove({0, 0}, 8.8f), nullptr);
  EXPECT_EQ(HitFromAbove({0, 0}, 100, MaskOf(0)), &box);
  EXPECT_FALSE(Raycast({{0, 0, 1}}, 100, kAllLayers)) << "both lie behind the ray";

  disc.SetEnabled(false);
  EXPECT_EQ(HitFromAbove({0, 0}), &box);
  // A shape without extent cannot be hit, although its collider is still enabled.
  box.object().SetLocalScale(0);
  EXPECT_EQ(HitFromAbove({0, 0}), nullptr);
}

TEST_F(ColliderTest, FollowsTheTransformOfItsObject) {
  Collider& disc = Place(Shape::Cylinder, {5, 0, 0});
  disc.center = {0, 0, 1};
  disc.object().SetRotation(Euler(0, 90, 0)).SetLocalScale(2);  // on edge, centred on x = 7

  const auto hit = Raycast({{7.1f, 0.6f, -10}}, 100, kAllLayers);
  ASSERT_TRUE(hit);
  // The disc now has radius 1 and spans x from 6.8 to 7.2. At y = 0.6 its rim lies at z = -0.8,
  // which is 9.2 from the start.
  EXPECT_NEAR(hit->distance, 9.2f, 1e-4f);
  EXPECT_NEAR(hit->point.z, -0.8f, 1e-4f);
  EXPECT_LT(glm::distance(disc.bounds().min, Vec3(6.8f, -1, -1)), 1e-4f);
  EXPECT_LT(glm::distance(disc.bounds().max, Vec3(7.2f, 1, 1)), 1e-4f);
}

}  // namespace
}  // namespace tuppence

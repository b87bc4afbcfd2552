/*
 * Checks that cached world matrices stay in step with the local values they come from, and that
 * changes of parent and conversions of angles keep the pose. Objects are built through chained
 * setters, then read back as world points and compared within a small distance, since the results
 * pass through float arithmetic.
 */
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using TransformTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(TransformTest, DescendantsFollowEveryChangeOfAnAncestor) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& leaf = root.AddChild("Branch").AddChild("Leaf").SetLocalPosition({1, 0, 0});

  EXPECT_THAT(leaf.position(), IsNear(Vec3(1, 0, 0)));
  root.SetLocalScale(2);
  EXPECT_THAT(leaf.position(), IsNear(Vec3(2, 0, 0)));
  root.SetLocalRotation(Euler(0, 0, 90)).position();  // refreshes the root's matrix alone
  // The root is fresh again after the read above while the leaf is still stale, and this change
  // has to reach the leaf all the same. Its (1, 0, 0) is doubled, turned to (0, 2, 0) and moved to
  // (0, 2, 5).
  root.SetLocalPosition({0, 0, 5});
  EXPECT_THAT(leaf.position(), IsNear(Vec3(0, 2, 5)));
}

TEST_F(TransformTest, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
  SceneObject& parent = SceneObject::Create("Parent")
                            .SetLocalPosition({1, 2, 3})
                            .SetLocalRotation(Euler(10, 20, 30))
                            .SetLocalScale(2);
  SceneObject& object =
      SceneObject::Create("Object").SetLocalPosition({4, 5, 6}).SetLocalRotation(Euler(0, 45, 0));
  // A point off the origin shows a change of rotation or scale too, which the position alone would
  // miss.
  const Vec3 corner = object.TransformPoint(Vec3(1));

  object.SetParent(&parent);
  EXPECT_THAT(object.TransformPoint(Vec3(1)), IsNear(corner));
  EXPECT_THROW(parent.SetParent(&object), std::logic_error);

  const Vec3 local = object.localPosition();
  object.SetParent(nullptr, Keep::Local);
  // Without a parent, the local position that was kept is the world position.
  EXPECT_THAT(object.position(), IsNear(local));
  EXPECT_THAT(parent.children(), testing::IsEmpty());
}

TEST_F(TransformTest, AParentScaledToNothingLeavesItsNewChildFinite) {
  SceneObject& parent = SceneObject::Create("Popup").SetLocalScale(0);
  SceneObject& object = SceneObject::Create("Object").SetLocalPosition({1, 1, 1});
  // A scale of 0 has no inverse, so the world pose cannot be kept here. Had the object held on to
  // its local (1, 1, 1), the point below would come out at (2, 2, 2).
  object.SetParent(&parent);
  parent.SetLocalScale(1);
  EXPECT_THAT(object.TransformPoint(Vec3(1)), IsNear(Vec3(1)));
}

TEST_F(TransformTest, EulerAnglesGiveTheSameRotationBack) {
  for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(90, 30, 40), Vec3(-90, 30, 40), Vec3(170, 0, 5)}) {
    const Vec3 probe(1, 2, 3);
    // Different angles can describe one rotation, above all at 90 and -90 degrees, so a turned
    // point is compared instead of the angles.
    EXPECT_THAT(Euler(EulerAngles(Euler(angles))) * probe, IsNear(Euler(angles) * probe));
  }
}

}  // namespace
}  // namespace tuppence

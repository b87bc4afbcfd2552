/*
 * Throws, stacks, reparents and blasts bodies in simulated time and checks where they end up.
 * Gravity pulls towards greater z, so "above the floor" means a negative z. A floor is a collider
 * that stops bodies, while a disc takes its shape from a collider on its own object. Positions are
 * compared exactly where a body must be at rest or a run must repeat itself.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

class RigidBodyTest : public EngineTest {
 protected:
  // Its top is at z = 0.
  static Collider& AddFloor() {
    // Two units thick around a centre at z = 1, so it fills z from 0 to 2.
    auto& floor =
        SceneObject::Create("Floor").Add<Collider>(Collider::Shape::Box, Vec3(40, 40, 2), Vec3(0, 0, 1));
    floor.stopsBodies = true;
    return floor;
  }

  static RigidBody& AddDisc(Vec3 position) {
    SceneObject& disc = SceneObject::Create("Disc").SetPosition(position);
    // Disabled, it is not there for rays, yet it still gives the body its shape: discs lie on the
    // floor and on each other by its thickness.
    disc.Add<Collider>(Collider::Shape::Cylinder, Vec3(1, 1, 0.2f)).SetEnabled(false);
    return disc.Add<RigidBody>(1.5f);
  }

  std::vector<Vec3> ThrowDiscs() {
    AddFloor();
    std::vector<SceneObject*> discs;
    for (int i = 0; i < 10; ++i) {
      RigidBody& disc = AddDisc({0, 0, -0.6f});
      disc.AddForce({Random::Range(-5, 5), Random::Range(-5, 5), Random::Range(-10, -5)}, ForceMode::Impulse);
      disc.AddTorque({Random::Range(5, 20), Random::Range(5, 20), Random::Range(5, 20)}, ForceMode::Impulse);
      discs.push_back(&disc.object());
      // The discs start at the same point; a few frames between throws let each one get away
      // before the next appears.
      RunFrames(3);
    }
    RunFor(12);
    std::vector<Vec3> places;
    for (const SceneObject* disc : discs) places.push_back(disc->position());
    // A second more must not change a position by even a bit, so the bodies have to sleep and not
    // merely slow down.
    RunFor(1);
    for (std::size_t i = 0; i < discs.size(); ++i)
      EXPECT_EQ(discs[i]->position(), places[i]) << "still moving";
    return places;
  }
};

TEST_F(RigidBodyTest, ThrownDiscsComeToRestOnTheFloorAlikeInEveryRun) {
  const std::vector<Vec3> places = ThrowDiscs();
  for (const Vec3 place : places) {
    // A disc lying flat has its centre at -0.1; the range also admits discs that lean or lie on
    // others.
    EXPECT_THAT(place.z, testing::AllOf(testing::Gt(-0.7f), testing::Lt(-0.05f)));
    EXPECT_LT(glm::length(place), 8);
  }
  // The new run has to start the random numbers over as well, or the throws would differ.
  Relaunch();
  EXPECT_EQ(ThrowDiscs(), places);
}

TEST_F(RigidBodyTest, ARestingBodyFallsWhenWhatHeldItGoes) {
  Collider& floor = AddFloor();
  RigidBody& lower = AddDisc({0, 0, -0.1f});
  // Half of its own thickness above the lower disc's top at -0.2.
  SceneObject& upper = AddDisc({0, 0, -0.3f}).object();
  RunFor(4);
  EXPECT_NEAR(upper.position().z, -0.3f, 0.02f);

  // Both bodies are at rest by now, so the loss of a support has to wake the one above it.
  Destroy(lower.object());
  RunFor(4);
  EXPECT_NEAR(upper.position().z, -0.1f, 0.02f);

  DestroyComponent(floor);
  RunFor(1);
  EXPECT_GT(upper.position().z, 3);
}

TEST_F(RigidBodyTest, TheSceneMayMoveOrReclaimABodyInFlight) {
  AddFloor();
  RigidBody& body = AddDisc({0, 0, -2});
  SceneObject& disc = body.object();
  body.AddForce({6, 0, 0}, ForceMode::Impulse);
  RunFrames(5);

  SceneObject& holder = SceneObject::Create("Holder").SetPosition({0, 5, -1}).SetLocalScale(2);
  // Drops the speed from the impulse, which would otherwise carry the disc away from its new
  // place.
  body.Halt();
  disc.SetParent(&holder, Keep::Local);
  // At the holder's origin, one unit above the floor. Doubled in size, the disc is 0.4 thick and
  // comes to rest with its centre at -0.2.
  disc.SetLocalPosition(Vec3(0));
  RunFor(3);
  EXPECT_LT(glm::distance(disc.position(), Vec3(0, 5, -0.2f)), 0.1f)
      << "it lies where it fell, twice as thick";

  // The object stays, and without its body nothing pulls it down from where it is put.
  DestroyComponent(body);
  disc.SetLocalPosition({1, 2, -3});
  RunFrames(5);
  EXPECT_EQ(disc.localPosition(), Vec3(1, 2, -3));
}

TEST_F(RigidBodyTest, AnExplosionThrowsOnlyTheFreeBodiesWithinItsRadius) {
  const auto thrownBy = [this](float x, bool kinematic) {
    auto& piece = SceneObject::Create("Piece").SetPosition({x, 0, 0}).Add<RigidBody>(1, kinematic);
    piece.AddExplosionForce(4, Vec3(0), 1, ForceMode::Impulse);
    RunFrames(6);
    return piece.object().position().x - x;
  };
  // The push fades evenly with distance: 4 * (1 - 0.25) gives speed 3 at mass 1, and six frames, a
  // tenth of a second, make 0.3. At 0.75 the speed is 1, directed away from the centre.
  EXPECT_NEAR(thrownBy(0.25f, false), 0.3f, 0.01f);
  EXPECT_NEAR(thrownBy(-0.75f, false), -0.1f, 0.01f);
  EXPECT_EQ(thrownBy(1.5f, false), 0);
  EXPECT_EQ(thrownBy(0.25f, true), 0);
}

}  // namespace
}  // namespace tuppence

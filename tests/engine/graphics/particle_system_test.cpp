/*
 * Steps simulated time to check where burst particles fly, when a finished system destroys its
 * object, and how a parent's Play and Stop act on a child system.
 */
#include "engine/graphics/particle_system.h"

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstFliesWithinItsConeAndTakesItsObjectWithIt) {
  const Vec3 origin{5, 0, 0};
  const Handle<ParticleSystem> system =
      SceneObject::Create("Burst").SetPosition(origin).Add<ParticleSystem>(ParticleSettings{
          .burst = 40, .destroyWhenDone = true, .direction = {0, 3, 0}, .spread = 30, .speed = {2}});
  RunFor(0.25);
  // Particles already in flight must stay behind, since their paths are measured from the old
  // origin below.
  system->object().SetPosition(Vec3(100));
  RunFor(0.25);

  QuadBatch quads;
  system->AppendQuads(quads, {1, 0, 0}, {0, 1, 0});
  ASSERT_EQ(quads.size(), 40u);
  for (const Quad& quad : quads) {
    // The middle of two opposite corners is the particle's centre. At speed 2 for 0.5 seconds it
    // has flown 1 unit, so the length 3 of the direction has no effect.
    const Vec3 flown = (quad.corners[0] + quad.corners[2]) / 2.f - origin;
    EXPECT_NEAR(glm::length(flown), 1, 0.01f);
    // The cosine of the 30 degree spread is 0.866, the least height a path of length 1 can reach.
    EXPECT_GT(flown.y, 0.86f);
  }
  RunFor(0.6);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, PlayAndStopReachDescendantsThatWaitForThem) {
  const ParticleSettings stream{.rate = 10, .playOnStart = false, .destroyWhenDone = true};
  ParticleSystem& parent = SceneObject::Create("Parent").Add<ParticleSystem>(ParticleSettings{});
  const Handle<ParticleSystem> child = parent.object().AddChild("Child").Add<ParticleSystem>(stream);
  RunFor(1);
  // Having no particles does not count as done before the first Play.
  ASSERT_TRUE(child);
  EXPECT_EQ(child->particleCount(), 0);

  parent.Play();
  // Ten a second for 0.55 seconds makes five; the extra 0.05 keeps the count away from a rounding
  // edge.
  RunFor(0.55);
  EXPECT_EQ(child->particleCount(), 5);
  parent.Stop();
  RunFor(0.3);
  EXPECT_EQ(child->particleCount(), 5);
  RunFor(1);
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace tuppence

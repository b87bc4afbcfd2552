/*
 * Projects one world point on a reference, a wide and a tall screen, compares each pixel with the
 * reference offset scaled by the column's width, then casts a ray back through that pixel.
 */
#include "engine/graphics/camera.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TheColumnFitsAnyScreenAndRaysLeadBackToTheirPoints) {
  Camera& camera = SceneObject::Create("Camera").SetRotation(Euler(-35, 0, 0)).Add<Camera>();
  camera.orthographicSize = 8.5f;
  camera.columnAspect = 9.f / 16;
  // Two units to the right at 1920 / 17 pixels per unit give the 225.9 of the reference.
  const Vec3 point{2, -3, -1};
  // Where the point lies on a screen of 1080 x 1920, from the centre.
  const Vec2 reference{225.9f, -212.8f};

  for (const Vec2i size : {Vec2i(1080, 1920), Vec2i(1600, 900), Vec2i(400, 1200)}) {
    Global<Screen>().size = size;
    const Vec2 onScreen = camera.WorldToScreenPoint(point);
    const Vec2 expected = Vec2(size) / 2.f + reference * (camera.column().size().x / 1080);
    EXPECT_LT(glm::distance(onScreen, expected), 0.2f) << size.x;

    const Ray ray = camera.ScreenPointToRay(onScreen);
    // The cross product measures how far the point lies from the ray's line, so the depth that
    // projection drops does not matter.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f) << size.x;
  }
}

}  // namespace
}  // namespace tuppence

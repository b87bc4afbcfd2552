#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/host/gl/offscreen_surface.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/test_meshes.h"

namespace tuppence {
namespace {

constexpr Color kGreen = Rgb(0x4FE85A);

class MeshProgramsTest : public EngineTest {
 protected:
  MeshProgramsTest() {
    Global<Screen>().size = {160, 160};
    Camera& camera = SceneObject::Create("Camera").SetLocalRotation(Euler(-35, 0, 0)).Add<Camera>();
    camera.object().SetPosition(camera.object().rotation() * Vec3(0, 0, -10));
    camera.orthographicSize = 2;
    camera.background = Share({.color = Rgb(0x2040A0)});
  }
};

// Every surface, and each state it is drawn in: a pile of coins whose covered ones show a folded edge, a
// printed square that shines, a pane of glass and a see-through one.
void PlaceOneOfEach() {
  const Profile edge{{0, 0.055f, {0.7f, 0.7f, 0.7f, 1}}, {0, -0.055f}, {-0.045f, -0.1f}};
  MeshBuilder bent;
  bent.Sweep(Outlines::Arc(0.5f, -180, 0, 8), edge);
  MeshBuilder folded;
  folded.FoldedLathe(0.5f, -180, 0, 8, edge, edge[0].z - 0.2f);
  const MeshRef bentEdge = bent.Build(), foldedEdge = folded.Build();
  for (int coin = 0; coin < 3; ++coin)
    Place(coin < 2 ? foldedEdge : bentEdge, {-0.8f, 0, (1 - coin) * 0.2f}, {.color = kGreen, .gloss = 0.5f});

  Place(SquareMesh(), {0.8f, 0.6f, 0},
        {.color = Rgb(0xE04040),
         .decal = Sprite("emblem/star"),
         .decalColor = kWhite,
         .emissionOn = true,
         .emissionColor = Rgb(0x202020)})
      .object()
      .SetLocalScale(0.5f);
  Place(SquareMesh(), {0.8f, -0.6f, -0.3f},
        {.shading = Material::Shading::Glass, .color = kWhite.WithAlpha(0.4f)})
      .object()
      .SetLocalScale(0.5f);
  Place(SquareMesh(), {0, -1, -0.6f}, {.color = Rgb(0xFFD040).WithAlpha(0.5f)}).object().SetLocalScale(0.7f);
}

// The stages that the surfaces share, paired with each surface's own, draw what each surface's program
// linked whole draws; and the driver takes every pair.
TEST_F(MeshProgramsTest, PairedStagesDrawWhatWholeProgramsDraw) {
  const LogCapture log;
  PlaceOneOfEach();
  const Picture paired = OffscreenSurface().Capture();
  const Picture whole = OffscreenSurface(SeparateStages::Pairing::Never).Capture();
  ASSERT_EQ(paired.pixels.size(), whole.pixels.size());
  int differ = 0;
  for (std::size_t byte = 0; byte < paired.pixels.size(); ++byte)
    differ += std::abs(paired.pixels[byte] - whole.pixels[byte]) > 1;
  EXPECT_EQ(differ, 0);
  EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("do not pair")));
}

}  // namespace
}  // namespace tuppence

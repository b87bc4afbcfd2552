#include <algorithm>
#include <cstdlib>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/host/gl/offscreen_surface.h"
#include "support/engine_test.h"
#include "support/test_meshes.h"

namespace tuppence {
namespace {

constexpr Color kBackground = Rgb(0x2040A0);
constexpr float kRadius = 0.5f;
constexpr float kThickness = 0.2f;
constexpr int kCoins = 4;

// The front of a coin's edge: upright, then bevelled in towards its top.
const Profile kEdge{{0, 0.055f, {0.7f, 0.7f, 0.7f, 1}}, {0, -0.055f}, {-0.045f, -0.1f}};

MeshRef Bent() {
  MeshBuilder builder;
  builder.Sweep(Outlines::Arc(kRadius, -180, 0, 8), kEdge);
  return builder.Build();
}

// Up to the foot of the coin that lies on it.
MeshRef Folded() {
  MeshBuilder builder;
  builder.FoldedLathe(kRadius, -180, 0, 8, kEdge, kEdge[0].z - kThickness);
  return builder.Build();
}

// A pile seen from above and in front, as a board is. Every coin but the top one has another lying on it.
class FoldedLatheTest : public EngineTest {
 protected:
  FoldedLatheTest() {
    Global<Screen>().size = {160, 160};
    camera_ = &SceneObject::Create("Camera").SetLocalRotation(Euler(-35, 0, 0)).Add<Camera>();
    camera_->background = Share({.color = kBackground});
  }

  void LookAt(Vec3 centre, float halfHeight) {
    camera_->object().SetPosition(centre + camera_->object().rotation() * Vec3(0, 0, -10));
    camera_->orthographicSize = halfHeight;
  }

  // A pane of glass may stand closer to a pile than its bevels' depth.
  Picture Pile(const MeshRef& covered, bool behindAPane) {
    std::vector<SceneObject*> coins;
    if (behindAPane) {
      SceneObject& pane = Place(SquareMesh(), {0, -0.48f, 0}, {.color = kWhite.WithAlpha(0.5f)}).object();
      coins.push_back(&pane.SetLocalRotation(Euler(-90, 0, 0)));
    }
    for (int coin = 0; coin < kCoins; ++coin) {
      const MeshRef& mesh = coin + 1 < kCoins ? covered : bent_;
      const Vec3 place{0, 0, (1.5f - coin) * kThickness};
      coins.push_back(&Place(mesh, place, {.color = Rgb(0x4FE85A), .gloss = 0.5f}).object());
    }
    const Picture picture = surface_.Capture();
    for (SceneObject* coin : coins) coin->SetActive(false);
    return picture;
  }

  OffscreenSurface surface_;
  Camera* camera_ = nullptr;
  MeshRef bent_ = Bent();
};

struct Comparison {
  int pile = 0;     // pixels that show either pile
  int outline = 0;  // pixels that show the background in one picture and not in the other
  int close = 0;    // pixels of the pile whose colours lie within kClose of each other
  int far = 0;      // and beyond kFar
  static constexpr int kClose = 8;
  static constexpr int kFar = 48;
};

Comparison Compare(const Picture& bent, const Picture& folded) {
  Comparison result;
  const auto isBackground = [](const Picture& picture, std::size_t pixel) {
    const auto* rgb = &picture.pixels[4 * pixel];
    return rgb[0] == 0x20 && rgb[1] == 0x40 && rgb[2] == 0xA0;
  };
  for (std::size_t pixel = 0; pixel < bent.pixels.size() / 4; ++pixel) {
    const bool bentBackground = isBackground(bent, pixel), foldedBackground = isBackground(folded, pixel);
    if (bentBackground && foldedBackground) continue;
    ++result.pile;
    result.outline += bentBackground != foldedBackground;
    int difference = 0;
    for (int channel = 0; channel < 3; ++channel) {
      difference = std::max(difference,
                            std::abs(bent.pixels[4 * pixel + channel] - folded.pixels[4 * pixel + channel]));
    }
    result.close += difference <= Comparison::kClose;
    result.far += difference > Comparison::kFar;
  }
  return result;
}

// Drawn as one band, the edges keep the ridge of each bevel and, at the pile's side, the notch between coins;
// and a pane that stands between the band and the bevels still covers the bevels.
TEST_F(FoldedLatheTest, ShowsTheBentSurfaceWhoseBandItIs) {
  const struct {
    const char* name;
    Vec3 centre;
    float halfHeight;
    bool behindAPane;
    float farShare;  // the most of the pile's pixels that may lie far apart; close up, the outline's do
  } views[] = {{"whole", {0, -0.2f, 0}, 0.8f, false, 0.005f},
               {"side", {-0.45f, 0, 0}, 0.15f, false, 0.04f},
               {"behind a pane", {0, -0.2f, 0}, 0.8f, true, 0.005f}};
  for (const auto& [name, centre, halfHeight, behindAPane, farShare] : views) {
    LookAt(centre, halfHeight);
    const Picture bent = Pile(bent_, behindAPane);
    const Picture folded = Pile(Folded(), behindAPane);
    const Comparison seen = Compare(bent, folded);
    EXPECT_GT(seen.pile, 3000) << name;
    EXPECT_LT(seen.outline, seen.pile / 200) << name;
    EXPECT_GT(seen.close, seen.pile * 4 / 5) << name;
    EXPECT_LT(seen.far, seen.pile * farShare) << name;
  }
}

}  // namespace
}  // namespace tuppence

/*
 * Models the TNT obstacle and enters its prefab in the game's configuration. One mesh holds the
 * sticks, their wrappers, the strap and the fuse, all measured from the object's origin. BuildTnt
 * adds the TNT component first and then hands it the renderer, the counter's text and the sparks
 * that it works with.
 */
#include "content/board/counter_badge.h"
#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/tnt.h"

// Sticks strapped to both sides of the pile, which leave its colour to be seen between them.
namespace tuppence {
namespace {

constexpr float kStickRadius = 0.15f;
constexpr float kStickTop = -0.86f;
// Less than a stick's radius beyond the coin's edge: with 0.08 against 0.15, each stick reaches
// 0.07 into the pile's outline and seems pressed against it.
constexpr float kBundleRadius = kCoinRadius + 0.08f;
constexpr float kStrapDepth = -0.16f;
constexpr Color kRed = Rgb(0xF02428);
constexpr Color kPaper = Rgb(0xFFF1D6);
constexpr Vec3 kFuseTip{0.74f, -0.24f, -1.42f};

Vec2 StickPlace(float degrees) { return Outlines::Direction(kFront + degrees) * kBundleRadius; }

void AddStick(MeshBuilder& builder, Vec2 place) {
  const Outline round = Outlines::Circle(kStickRadius, 10);
  // The 216 degrees centred on -90, the same for all sticks wherever they stand. The sides need no
  // more, while the top is swept with the full circle because its whole rim shows.
  const Outline front = Outlines::Arc(kStickRadius, -198, 18, 6);
  builder.At({place, 0}).Paint(kRed);
  builder.Sweep(front, {{0, kCoinHalfHeight, Grey(0.7f)}, {0, kStickTop + 0.03f}});
  builder.Sweep(round, {{0, kStickTop + 0.03f, Grey(0.6f)}, {-0.035f, kStickTop}, {-0.09f, kStickTop}});
  builder.Paint(kPaper).Face(round, {-0.09f, kStickTop});
  // Paper stands 0.006 off the stick and the ink band 0.012, so that the layers never share a
  // surface.
  builder.Sweep(front, {{0.006f, kStrapDepth + 0.13f}, {0.006f, kStrapDepth - 0.13f}});
  builder.Paint(kInk).Sweep(front, {{0.012f, kStrapDepth + 0.06f}, {0.012f, kStrapDepth - 0.06f}});
}

MeshRef MakeMesh() {
  MeshBuilder builder;
  for (const float degrees : {-106.f, -77.f, -48.f, 48.f, 77.f, 106.f})
    AddStick(builder, StickPlace(degrees));
  // The builder still stands at the last stick, and the strap and fuse are measured from the
  // pile's centre.
  builder.At(Vec3(0)).Paint(kInk);
  builder.Sweep(FrontArc(kCoinRadius + 0.02f), {{0, kStrapDepth + 0.03f}, {0, kStrapDepth - 0.03f}});
  // Must be one of the angles in the loop above, or the fuse would start in the air.
  const Vec3 root{StickPlace(77), kStickTop};
  builder.Paint(Rgb(0x4A3626));
  builder.Tube({root, root + Vec3(0, -0.01f, -0.2f), root + Vec3(0.07f, -0.08f, -0.38f), kFuseTip}, 0.03f, 5);
  return builder.Build();
}

void BuildTnt(SceneObject& object) {
  TNT& tnt = object.Add<TNT>();
  tnt.tntRenderer = object.Add<MeshRenderer>(Shared<MakeMesh>(), Glossy());
  tnt.fuseText = AddCounterBadge(object, {0, -kCoinRadius, 0.2f}, BadgeShape::Round);
  // The same point that ends the fuse's tube, so the sparks sit on its tip.
  tnt.fuses = {AddFuseSparks(object.AddChild("Fuse").SetLocalPosition(kFuseTip))};
}

}  // namespace

void RegisterTnt(GameConfig& config) { config.tntPrefab = {"TNT", BuildTnt}; }

}  // namespace tuppence

#include "content/board/counter_badge.h"
#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/tnt.h"

// Sticks strapped to both sides of the pile, which leave its colour to be seen between them.
namespace tuppence {
namespace {

constexpr float kStickRadius = 0.125f;
constexpr float kStickTop = -0.74f;
constexpr float kBundleRadius = kCoinRadius + 0.08f;
constexpr float kStrapDepth = -0.1f;
constexpr Color kRed = Rgb(0xE5262B);
constexpr Color kPaper = Rgb(0xFFF1D6);
constexpr Vec3 kFuseTip{0.72f, -0.42f, -1.22f};

Vec2 StickPlace(float degrees) { return Outlines::Direction(kFront + degrees) * kBundleRadius; }

void AddStick(MeshBuilder& builder, Vec2 place) {
  const Outline round = Outlines::Circle(kStickRadius, 10);
  const Outline front = Outlines::Arc(kStickRadius, -198, 18, 6);
  builder.At({place, 0}).Paint(kRed);
  builder.Sweep(front, {{0, kCoinHalfHeight, Grey(0.75f)}, {0, kStickTop + 0.03f}});
  builder.Sweep(round, {{0, kStickTop + 0.03f}, {-0.04f, kStickTop}});
  builder.Paint(kPaper).Face(round, {-0.04f, kStickTop});
  builder.Sweep(front, {{0.006f, -0.36f}, {0.006f, -0.52f}});
  builder.Paint(kInk).Sweep(front, {{0.012f, kStrapDepth + 0.06f}, {0.012f, kStrapDepth - 0.06f}});
}

MeshRef MakeMesh() {
  MeshBuilder builder;
  for (const float degrees : {-92.f, -67.f, -42.f, 42.f, 67.f, 92.f}) AddStick(builder, StickPlace(degrees));
  builder.At(Vec3(0)).Paint(kInk);
  builder.Sweep(FrontArc(kCoinRadius + 0.02f), {{0, kStrapDepth + 0.03f}, {0, kStrapDepth - 0.03f}});
  const Vec3 root{StickPlace(67), kStickTop};
  builder.Paint(Rgb(0x4A3626));
  builder.Tube({root, root + Vec3(0, -0.01f, -0.2f), root + Vec3(0.07f, -0.08f, -0.38f), kFuseTip}, 0.03f, 5);
  return builder.Build();
}

void BuildTnt(SceneObject& object) {
  TNT& tnt = object.Add<TNT>();
  tnt.tntRenderer = object.Add<MeshRenderer>(Shared<MakeMesh>(), Glossy());
  tnt.fuseText = AddCounterBadge(object, Vec3(-0.4f, -0.62f, 0) + TowardsViewer(0.7f), BadgeShape::Round);
  tnt.fuses = {AddFuseSparks(object.AddChild("Fuse").SetLocalPosition(kFuseTip))};
}

}  // namespace

void RegisterTnt(GameConfig& config) { config.tntPrefab = {"TNT", BuildTnt}; }

}  // namespace tuppence

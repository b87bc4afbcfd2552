#include "content/board/modelling.h"
#include "content/board/models.h"

// Both hang in front of their coin, which may be buried, and have a dark edge to stand out on any colour.
namespace tuppence {
namespace {

constexpr Color kEdge = Rgb(0x6B3E00);
constexpr float kEdgeWidth = 0.03f;
constexpr Vec3 kKeyhole{0, 0, 0.35f};  // where the key's flight aims
constexpr Vec2 kBodySize{0.64f, 0.5f};
constexpr float kBodyDepth = 0.22f;
constexpr float kShackleRadius = 0.18f;

// Stands a flat shape up, with its top towards -y.
Quat Upright() { return Euler(-90, 0, 0); }

// Lies in its xz plane with the shaft along +z.
MeshRef MakeKey() {
  const Quat flat = Upright();
  const Outline bow = Outlines::Circle(0.155f, 16);
  MeshBuilder builder;
  const auto addBar = [&](Vec3 center, Vec2 size) {
    builder.At(center, flat).Paint(kGold).RoundedBox({size, 0.1f}, 0.03f);
    builder.Paint(kEdge).Slab(Outlines::RoundedRect(size + 2 * kEdgeWidth, 0.05f, 2), 0.02f, 0.005f);
  };
  builder.At({0, 0, -0.3f}, flat).Paint(kGold).Wire(bow, 0.065f, 6);
  builder.At({0, 0, -0.3f}, flat, {1, 1, 0.2f}).Paint(kEdge).Wire(bow, 0.065f + kEdgeWidth, 4);
  addBar({0, 0, 0.16f}, {0.11f, 0.62f});
  addBar({0.1f, 0, 0.41f}, {0.26f, 0.1f});
  addBar({0.08f, 0, 0.24f}, {0.22f, 0.1f});
  return builder.Build();
}

MeshRef MakePadlock() {
  Outline shackle = Outlines::Arc(kShackleRadius, 0, 180, 10, {0, 0.39f});
  shackle.insert(shackle.begin(), {{kShackleRadius, 0}, {1, 0}});
  shackle.push_back({{-kShackleRadius, 0.2f}, {-1, 0}});
  const Outline body = Outlines::RoundedRect(kBodySize, 0.12f, 4);
  const Vec3 face = kKeyhole - Vec3(0, kBodyDepth / 2 + 0.005f, 0);

  MeshBuilder builder;
  builder.At(kKeyhole, Upright()).Paint(Rgb(0xEEF2FF)).Wire(shackle, 0.058f, 6);
  builder.At(kKeyhole, Upright(), {1, 1, 0.2f}).Paint(kInk).Wire(shackle, 0.058f + kEdgeWidth, 4);
  builder.BlendShape([](Vec3) { return Vec3(0, 0, -0.2f); });
  builder.At(kKeyhole, Upright()).Paint(kGold).Slab(body, kBodyDepth, 0.05f);
  builder.Paint(kEdge).Face(body, {kEdgeWidth, 0.02f});
  builder.At(face + Vec3(0, 0, -0.04f), Upright()).Face(Outlines::Circle(0.075f, 12), {0, 0});
  builder.At(face + Vec3(0, 0, 0.06f), Upright()).Quad({0.07f, 0.17f});
  return builder.Build();
}

void BuildKey(SceneObject& object) {
  const Quat shaftToTheRight = Euler(0, 90, 90);
  object.SetLocalPosition(Vec3(0.06f, -kCoinRadius, 0.1f) + TowardsViewer(0.9f));
  object.SetLocalRotation(FacingViewer(-14) * shaftToTheRight);
  object.Add<MeshRenderer>(Shared<MakeKey>(), Glossy());
}

// It does not quite face the camera, so that the key is seen going in.
void BuildPadlock(SceneObject& object) {
  const Quat lean = Euler(34, 0, -17);
  object.SetLocalRotation(lean).SetLocalPosition(Vec3(0, -kCoinRadius, 0.22f) + TowardsViewer(0.9f) -
                                                 lean * kKeyhole);
  object.Add<MeshRenderer>(Shared<MakePadlock>(), Glossy());
}

}  // namespace

void RegisterKeyAndPadlock(GameConfig& config) {
  config.keyPrefab = {"Key", BuildKey};
  config.keyLockPrefab = {"Padlock", BuildPadlock};
}

}  // namespace tuppence

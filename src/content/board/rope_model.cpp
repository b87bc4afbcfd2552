#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "content/board/tether_models.h"
#include "game/board/links/rope.h"

namespace tuppence {
namespace {

// Clear of a shutter or a block of ice.
constexpr Vec3 kStud{0, -kCoinRadius - 0.12f, -0.06f};

MeshRef MakeRopeBelt() { return MakeBelt(kRopeColor, Rgb(0xFFF1D6)); }

void BuildRope(SceneObject& object) {
  SceneObject& cut = object.AddChild("Cut");
  BuildRopeCut(cut);
  cut.SetActive(false);
  object.Add<Rope>().ropeCutParticle = cut;
}

}  // namespace

MeshRef MakeBelt(Color belt, Color stud) {
  MeshBuilder builder;
  builder.At(-kStud).Paint(belt).Wire(Outlines::Circle(kCoinRadius + 0.02f, 24), 0.05f, 4);
  builder.At(TowardsViewer(0.2f), FacingViewer()).Paint(kInk).Face(Outlines::Circle(0.14f, 14), {0, 0.03f});
  builder.Paint(stud).Slab(Outlines::Circle(0.11f, 14), 0.1f, 0.04f);
  return builder.Build();
}

void WearBelt(SceneObject& object, MeshRef belt) {
  object.SetLocalPosition(kStud).Add<MeshRenderer>(std::move(belt), Glossy());
}

void BuildTetherBody(SceneObject& object, RopeRenderer::Style style, Material material) {
  object.Add<RopeBody>();
  object.Add<MeshRenderer>(nullptr, Share(std::move(material)));
  object.Add<RopeRenderer>(style);
}

void RegisterRope(GameConfig& config) {
  config.ropePrefab = {"Rope", BuildRope};
  config.physicsRopePrefab = {"RopeBody", [](SceneObject& body) {
                                BuildTetherBody(body, RopeRenderer::Style::Rope,
                                                {.color = kRopeColor, .gloss = 0.15f});
                              }};
  config.coinAttachPointPrefab = {"AttachPoint",
                                  [](SceneObject& point) { WearBelt(point, Shared<MakeRopeBelt>()); }};
}

}  // namespace tuppence

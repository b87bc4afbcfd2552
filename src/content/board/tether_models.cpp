/*
 * Builds the parts that rope and chain models have in common: the belt's mesh, the hidden cut
 * effect and the components of the tether itself.
 */
#include "content/board/tether_models.h"

#include "content/board/modelling.h"

namespace tuppence {
namespace {

// Clear of a shutter or a block of ice.
constexpr Vec3 kStud{0, -kCoinRadius - 0.12f, -0.06f};

}  // namespace

MeshRef MakeBelt(Color belt, Color stud) {
  MeshBuilder builder;
  // The ring is moved by the opposite of kStud and WearBelt moves the object by kStud, so the two
  // cancel out and the belt closes round the coin's centre.
  builder.At(-kStud).Paint(belt).Wire(Outlines::Circle(kCoinRadius + 0.02f, 24), 0.05f, 4);
  builder.At(TowardsViewer(0.2f), FacingViewer()).Paint(kInk).Face(Outlines::Circle(0.14f, 14), {0, 0.03f});
  builder.Paint(stud).Slab(Outlines::Circle(0.11f, 14), 0.1f, 0.04f);
  return builder.Build();
}

void WearBelt(SceneObject& object, MeshRef belt) {
  object.SetLocalPosition(kStud).Add<MeshRenderer>(std::move(belt), Glossy());
}

SceneObject& AddCutEffect(SceneObject& tether, void (*build)(SceneObject&)) {
  SceneObject& cut = tether.AddChild("Cut");
  // Built while active and only then switched off.
  build(cut);
  cut.SetActive(false);
  return cut;
}

void BuildTetherBody(SceneObject& object, RopeRenderer::Style style, Material material) {
  object.Add<RopeBody>();
  object.Add<MeshRenderer>(nullptr, Share(material));
  object.Add<RopeRenderer>(style);
}

}  // namespace tuppence

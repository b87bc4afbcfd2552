/*
 * Builds the hammer as a root at its grip and a child model round its middle, so that turning the
 * root swings it and turning the child spins it. The mesh is shared by all hammers.
 */
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/hammer.h"

namespace tuppence {
namespace {

constexpr float kGripToMiddle = 0.4f;
constexpr float kCarriedRoll = -52;
constexpr float kRaisedRoll = -35;
constexpr float kStrikingRoll = 80;

MeshRef MakeMesh() {
  MeshBuilder builder;
  // Two flat ink shapes lie behind the solid parts and stick out by 0.03 as a dark edge: 0.72 by
  // 0.42 round a head of 0.66 by 0.36.
  builder.Paint(kInk).At({0, -0.06f, 0.1f}).Face(Outlines::RoundedRect({0.22f, 0.94f}, 0.1f, 3), {0, 0});
  builder.At({0, 0.26f, 0.1f}).Face(Outlines::RoundedRect({0.72f, 0.42f}, 0.09f, 3), {0, 0});
  builder.Paint(Rgb(0xF0B060)).At({0, 0, 0}).RoundedBox({0.12f, 0.8f, 0.12f}, 0.04f);
  builder.Paint(Rgb(0xF03C3C)).At({0, -0.32f, 0}).RoundedBox({0.16f, 0.36f, 0.15f}, 0.05f);
  builder.Paint(Rgb(0x97A3CC)).At({0, 0.26f, 0}).RoundedBox({0.5f, 0.3f, 0.24f}, 0.05f);
  builder.Paint(Rgb(0xE4EAFA));
  for (const float x : {-0.255f, 0.255f}) builder.At({x, 0.26f, 0}).RoundedBox({0.15f, 0.36f, 0.3f}, 0.04f);
  return builder.Build();
}

// It swings about its grip, and spins about its middle. It hangs in front of its coin, which may be buried.
void BuildHammer(SceneObject& object) {
  const Quat carried = FacingViewer(kCarriedRoll);
  const Vec3 middle{0, kGripToMiddle, 0};
  // Taking off the rotated middle puts the hammer's middle, not its grip, over the coin.
  object.SetLocalRotation(carried).SetLocalPosition(Vec3(0, -kCoinRadius, 0.2f) + TowardsViewer(1.1f) -
                                                    carried * middle);

  Hammer& hammer = object.Add<Hammer>();
  hammer.hammerTransform = AddModel(object, "Head", Shared<MakeMesh>(), {Glossy()}).SetLocalPosition(middle);
  // The same tilt as FacingViewer, so the swing from -35 to 80 degrees stays flat to the screen.
  hammer.goBackRotation = {-kCameraTilt, 0, kRaisedRoll};
  hammer.smashRotation = {-kCameraTilt, 0, kStrikingRoll};
}

}  // namespace

void RegisterHammer(GameConfig& config) { config.hammerPrefab = {"Hammer", BuildHammer}; }

}  // namespace tuppence

/*
 * Builds the wooden crate that closes a holder, along with the points where the hammer strikes.
 * AddPiece makes each plank and brace a body of its own, with its own kick, and enters it in the
 * crate's list. All of it hangs from the level frame, so positions here are in the world's axes,
 * with up as -z.
 */
#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/buffer_cell.h"
#include "game/board/obstacles/hammer_case.h"

namespace tuppence {
namespace {

constexpr float kWidth = 1.3f;
constexpr float kPlankWidth = 0.47f;
constexpr float kLidDepth = 0;
constexpr float kPieceMass = 1;
constexpr float kUpwardKick = 10.5f;
constexpr Color kJointColor = Rgb(0x5E3414);
constexpr Color kWood = Rgb(0xCE8A42);
constexpr Color kDarkWood = Rgb(0xA96A32);

// Where the hammer's grip comes to rest, so that its head falls on the middle of the lid.
constexpr Vec3 kGrip{0.92f, -1.5f, -2.4f};
constexpr float kHammerScale = 1.35f;

// The dark slab is the full 0.47 wide and the wood 0.43, so planks laid edge to edge show a dark
// joint of 0.04. The grain lies at -0.072, just clear of the wood's face at -0.07.
MeshRef MakePlank(Color wood) {
  const Outline outline = Outlines::RoundedRect({kWidth, kPlankWidth}, 0.06f, 2);
  MeshBuilder builder;
  builder.Paint(kJointColor).Slab(outline, 0.1f, 0.01f);
  builder.Paint(wood).RoundedBox({kWidth - 0.04f, kPlankWidth - 0.04f, 0.14f}, 0.02f);
  builder.Paint(wood * Grey(0.84f));
  builder.At({-0.18f, 0.08f, -0.072f}).Quad({0.62f, 0.022f});
  builder.At({0.22f, -0.07f, -0.072f}).Quad({0.5f, 0.022f});
  return builder.Build();
}

// Shared calls its function without arguments, so each wood needs one of its own.
MeshRef MakeLidPlank() { return MakePlank(kWood); }
MeshRef MakeWallPlank() { return MakePlank(kDarkWood); }

MeshRef MakeBrace() {
  MeshBuilder builder;
  builder.Paint(kJointColor).RoundedBox({1.6f, 0.29f, 0.06f}, 0.03f);
  builder.Paint(Rgb(0xEDB76C)).RoundedBox({1.55f, 0.24f, 0.1f}, 0.025f).Paint(kDarkSteel);
  for (const float x : {-0.62f, 0.62f})
    builder.At({x, 0, -0.05f}).Slab(Outlines::Circle(0.05f, 8), 0.05f, 0.02f);
  return builder.Build();
}

void AddPiece(HammerCase& crate, MeshRef mesh, Vec3 position, Quat rotation, Vec2 sidewaysKick) {
  SceneObject& piece = AddModel(crate.object(), "Plank", std::move(mesh), {Matte()});
  // Kinematic, so that physics leaves the crate standing until it is broken.
  piece.SetLocalPosition(position).SetLocalRotation(rotation).Add<RigidBody>(kPieceMass, /*kinematic=*/true);
  crate.casePieces.emplace_back(piece.Add<HammerCasePiece>())->kick = {sidewaysKick, -kUpwardKick};
}

}  // namespace

void AddCase(BufferCell& holder, SceneObject& frame) {
  HammerCase& crate = frame.AddChild("Case").Add<HammerCase>();
  AddPiece(crate, Shared<MakeLidPlank>(), {0, kPlankWidth, kLidDepth}, kNoRotation, {1.4f, 1.6f});
  // Half a turn keeps its grain from repeating that of its neighbours.
  AddPiece(crate, Shared<MakeLidPlank>(), {0, 0, kLidDepth}, Euler(0, 0, 180), {-2.8f, 0});
  AddPiece(crate, Shared<MakeLidPlank>(), {0, -kPlankWidth, kLidDepth}, kNoRotation, {2.2f, -1.8f});
  AddPiece(crate, Shared<MakeWallPlank>(), {0, -0.66f, 0.29f}, Euler(-90, 0, 0), {-1, -2.4f});
  // The braces cross, so one lies 0.02 higher than the other to keep their faces from coinciding.
  AddPiece(crate, Shared<MakeBrace>(), {0, 0, kLidDepth - 0.1f}, Euler(0, 0, 47), {2.8f, 0.2f});
  AddPiece(crate, Shared<MakeBrace>(), {0, 0, kLidDepth - 0.08f}, Euler(0, 0, -47), {-1.6f, 1.8f});
  crate.splinters = {"Splinters", BuildSplinters};
  crate.object().SetActive(false);

  holder.hammerCase = crate;
  holder.explosionPoint = frame.AddChild("ExplosionPoint").SetLocalPosition({0.06f, -0.06f, 0.14f});
  // The target gives the hammer a rotation and a scale as well as a place.
  holder.hammerTarget = frame.AddChild("HammerTarget")
                            .SetLocalPosition(kGrip)
                            .SetLocalRotation(FacingViewer())
                            .SetLocalScale(kHammerScale);
}

}  // namespace tuppence

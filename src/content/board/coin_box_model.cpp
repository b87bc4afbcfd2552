/*
 * Builds the coin box from a body with a well for the coins and a lid that starts raised. The
 * box's own object is turned for the coins' sake, so body and lid hang on a separate frame in
 * which x is the width and z the height, with up negative. Both meshes are swept from one
 * footprint, which keeps the lid fitting the body.
 */
#include <cmath>

#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/coin_box.h"
#include "game/levels/board_geometry.h"

namespace tuppence {
namespace {

constexpr Vec2 kSize{3.64f, 1.56f};
constexpr float kWall = 0.26f;
// The depth of 1.56 less two walls of 0.26 leaves an opening of 1.04.
constexpr float kWellWidth = kSize.y - 2 * kWall;
constexpr float kTop = 0.02f;
constexpr float kBottom = 0.86f;
constexpr float kWellFloor = 0.46f;
constexpr Vec2 kWallEmblemSize{0.34f};
constexpr Vec2 kLidEmblemSize{0.9f, 1};
constexpr float kLidTop = -0.52f;
constexpr Vec3 kLidRaised{0, 0.2f, -1.6f};

// An open box shows no lid: the lid grows out of nothing as it comes down.
class GrowingLid : public Component {
 public:
  void Awake() override { LateUpdate(); }
  void LateUpdate() override {
    // 1 at the raised place and 0 when closed. The cube brings the lid close to full size early:
    // halfway down it is 1 - 0.125 = 0.875.
    const float raised = object().localPosition().z / kLidRaised.z;
    const Vec3 scale(1 - raised * raised * raised);
    if (scale != object().localScale()) object().SetLocalScale(scale);
  }
};

Outline Footprint() { return Outlines::RoundedRect(kSize, 0.42f, 5); }

void AddSlots(MeshBuilder& builder) {
  builder.Paint(Grey(0.56f));
  for (int slot = 1; slot < kBoxCapacity; ++slot) {
    const float x = (static_cast<float>(slot) - 0.5f) * 2 * kCoinHalfHeight - kBoxCenterX;
    // Lies 0.01 above the floor so as not to be hidden by it. The length, 1.04 + 0.38 = 1.42, is
    // the floor's full depth.
    builder.At({x, 0, kWellFloor - 0.01f}).Quad({0.03f, kWellWidth + 0.38f});
  }
}

// They seem to be on the front wall, but lie level before it, where the light shows their true colours.
void AddMedallions(MeshBuilder& builder) {
  // The tilted camera shortens y by the cosine of its tilt; stretching the discs by the inverse
  // makes them look round.
  const Vec3 unshortened{1, 1 / std::cos(glm::radians(kCameraTilt)), 1};
  builder.DecalPart(0, kWallEmblemSize).Paint(kWhite);
  for (const float x : {-1.05f, 0.f, 1.05f}) {
    builder.At(Vec3(x, -kSize.y / 2, 0.43f) + TowardsViewer(0.6f), kNoRotation, unshortened);
    builder.Face(Outlines::Circle(0.195f, 20), {0, 0});
  }
}

MeshRef MakeBody() {
  const Outline footprint = Footprint();
  // The offset of -0.07 is 0.19 further out than the opening's edge at -0.26, so the well widens
  // downwards.
  const ProfilePoint floor{0.19f - kWall, kWellFloor, Grey(0.42f)};
  MeshBuilder builder;
  builder.Sweep(footprint, {{-0.11f, kBottom + 0.06f, Grey(0.7f)},
                            {0, kTop + 0.12f, Grey(0.8f)},
                            {-0.02f, kTop + 0.04f},
                            {-0.08f, kTop},
                            {0.05f - kWall, kTop},
                            {-kWall, kTop + 0.04f, Grey(0.6f)}});
  // Starts where the outer sweep ended but in a darker grey, so that the edge is sharp instead of
  // a blend.
  builder.Sweep(footprint, {{-kWall, kTop + 0.04f, Grey(0.34f)}, floor}).Face(footprint, floor);
  AddSlots(builder);
  AddMedallions(builder);
  AddDropShadow(builder, 1, footprint, kBottom);
  return builder.Build();
}

MeshRef MakeLid() {
  const Outline footprint = Footprint();
  // The sweep below ends at this same point in a darker grey, which leaves no gap but marks a
  // crease round the panel.
  const ProfilePoint panel{-0.28f, kLidTop + 0.04f, Grey(0.9f)};
  MeshBuilder builder;
  // The skirt stands up to 0.04 outside the body and reaches 0.14 below its top, so the closed lid
  // overlaps the rim.
  builder.Sweep(footprint, {{0.02f, kTop + 0.14f, Grey(0.45f)},
                            {0.04f, kTop + 0.06f, Grey(0.84f)},
                            {0.04f, kLidTop + 0.16f},
                            {0, kLidTop + 0.05f},
                            {-0.1f, kLidTop},
                            {-0.24f, kLidTop},
                            {panel.offset, panel.z, Grey(0.7f)}});
  builder.DecalPart(0, kLidEmblemSize).Face(footprint, panel);
  return builder.Build();
}

}  // namespace

void BuildCoinBox(SceneObject& object) {
  // So that the coins stand on edge and fill the box from the left.
  const Quat rotation = Euler(0, -90, 90);
  object.SetLocalRotation(rotation);
  SceneObject& frame = AddLevelFrame(object, rotation, {kBoxCenterX, 0, 0});
  SceneObject& body = AddModel(frame, "Body", Shared<MakeBody>(), {Glossy(), DropShadowMaterial()});
  SceneObject& lid = AddModel(frame, "Lid", Shared<MakeLid>(), {Glossy()}).SetLocalPosition(kLidRaised);
  // Added after the lid is put in its raised place, which Awake reads: there the scale is 0, while
  // at z 0 it would be 1.
  lid.Add<GrowingLid>();

  CoinBox& box = object.Add<CoinBox>();
  box.lid = lid;
  box.painted = {body.Get<MeshRenderer>(), lid.Get<MeshRenderer>()};
}

}  // namespace tuppence

/*
 * Builds an ice block as one model per stage of damage, of which one shows at first. MakeStage
 * puts the clear body in part 0 and the frosty lip, cracks and icicles in part 1, matching the two
 * materials in BuildIce. Each mesh also gets two blend shapes that fit its height to the pile.
 */
#include <algorithm>

#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/ice_cube.h"

// The block shrinks, clears and cracks with each hit. It is modelled round five coins.
namespace tuppence {
namespace {

constexpr float kBottom = kCoinHalfHeight;
constexpr float kTop = kBottom - 1;
constexpr float kCorner = 0.17f;
constexpr Color kFrost = Rgb(0xF4FDFF);
constexpr Color kDeep = Rgb(0x3DB4F2);
constexpr Color kClearIce = Rgb(0xB8ECFF);

// Across the face from -1 to 1, and up or back from 0 to 1.
using Crack = std::vector<Vec2>;

struct Stage {
  float width;
  float opacity;
  std::size_t crackCount;
};
// Runs from the most damaged stage to the whole block, so the index is the number of hits left
// after the next one. A crack count may not exceed the list in Cracks.
constexpr std::array<Stage, IceCube::kHitsToBreak> kStages{
    {{1.08f, 0.14f, 6}, {1.14f, 0.2f, 2}, {1.2f, 0.27f, 0}}};

// The order matters, as a stage draws the first few: later cracks branch off points of earlier
// ones, so a shorter list still joins up.
std::vector<Crack> Cracks() {
  return {{{-0.3f, 1}, {0.05f, 0.72f}, {-0.2f, 0.5f}, {0.2f, 0.24f}},
          {{0.05f, 0.72f}, {0.5f, 0.62f}},
          {{0.2f, 0.24f}, {0, 0}},
          {{-0.2f, 0.5f}, {-0.55f, 0.42f}, {-0.8f, 0.16f}},
          {{0.5f, 0.62f}, {0.62f, 0.36f}, {0.85f, 0.28f}},
          {{0.5f, 0.62f}, {0.68f, 1}}};
}

void AddCracks(MeshBuilder& builder, const Stage& stage) {
  const float half = stage.width / 2;
  const std::vector<Crack> cracks = Cracks();
  for (const Crack& crack : std::span(cracks).first(stage.crackCount)) {
    std::vector<Vec3> front, top;
    for (const Vec2 point : crack) {
      // Each crack is drawn on the front and again on the top. A y of 1 is the upper edge of the
      // front and also the near edge of the top, so cracks that reach it, as at x = -0.3, carry on
      // over the edge.
      front.emplace_back(point.x * half, -half - 0.01f, glm::mix(kBottom, kTop, point.y));
      top.emplace_back(point.x * half, glm::mix(half - 0.1f, 0.05f - half, point.y), kTop - 0.07f);
    }
    builder.Tube(front, 0.024f, 4).Tube(top, 0.02f, 4);
  }
}

void AddIcicles(MeshBuilder& builder, float half) {
  for (const Vec2 icicle :
       {Vec2(-0.36f, 0.34f), Vec2(-0.15f, 0.2f), Vec2(0.12f, 0.26f), Vec2(0.35f, 0.42f)}) {
    builder.At({icicle.x, -half, kTop}, kNoRotation, {1, 0.4f, 1});
    // The inset of 0.11 equals the arc's radius, so the first ring shrinks to the tip, icicle.y
    // below the top edge.
    builder.Sweep(Outlines::Arc(0.11f, -180, 0, 3), {{-0.11f, icicle.y}, {0, 0}, {-0.05f, -0.04f}});
  }
}

// The middle must stay clear for the coins' colour, so it is the corners that make the block look solid.
void AddThickCorners(MeshBuilder& builder, float half) {
  // Only the right front corner is outlined; a scale of -1 in x mirrors it to the left.
  const Outline corner = Outlines::Arc(kCorner, kFront, 0, 3, Vec2(1, -1) * (half - kCorner));
  for (const float side : {-1.f, 1.f}) {
    builder.At(Vec3(0), kNoRotation, {side, 1, 1});
    builder.Sweep(corner, {{0, kBottom, kDeep.WithAlpha(0.85f)}, {0, kTop, kClearIce.WithAlpha(0.85f)}});
  }
}

MeshRef MakeStage(const Stage& stage) {
  const Outline outline = Outlines::RoundedRect(Vec2(stage.width), kCorner, 3);
  const ProfilePoint top{-kCorner, kTop - 0.06f, kClearIce.WithAlpha(stage.opacity)};
  MeshBuilder builder;
  builder.Sweep(outline, {{0, kBottom, kDeep.WithAlpha(0.95f)},
                          {0, kBottom - 0.16f, kClearIce.WithAlpha(stage.opacity + 0.08f)},
                          {0, kTop + 0.14f, kClearIce.WithAlpha(stage.opacity)},
                          {0, kTop, kFrost.WithAlpha(0.9f)},
                          {-0.05f, top.z, kFrost},
                          top});
  builder.Face(outline, top);
  AddThickCorners(builder, stage.width / 2);
  // The part and the frost paint set here carry over to the cracks and icicles, so those must come
  // after.
  builder.Part(1).Paint(kDeep).Sweep(outline, {{0.025f, kTop + 0.02f}, {0, kTop}}).Paint(kFrost);
  AddCracks(builder, stage);
  if (stage.crackCount == 0) AddIcicles(builder, stage.width / 2);

  // 0 at the bottom and 1 at the top. The clamp holds the raised middle, at 0.06 above kTop, to 1.
  const auto rise = [](Vec3 point) { return std::clamp((kBottom - point.z) / (kBottom - kTop), 0.f, 1.f); };
  // At full weight the first shape lifts the top by 2, from five coins' height to fifteen at 0.2
  // each. The second lowers it by 1, flat onto the bottom.
  builder.BlendShape([&](Vec3 point) { return Vec3(0, 0, -2 * rise(point)); });
  builder.BlendShape([&](Vec3 point) { return Vec3(0, 0, rise(point)); });
  return builder.Build();
}

std::vector<MeshRef> MakeStages() {
  std::vector<MeshRef> meshes;
  for (const Stage& stage : kStages) meshes.push_back(MakeStage(stage));
  return meshes;
}

MaterialRef MakeIce() {
  return Share({.shading = Material::Shading::Glass, .gloss = 0.5f, .lightOffset = 0.55f});
}
MaterialRef MakeFrost() { return Share({.shading = Material::Shading::Unlit}); }

void BuildIce(SceneObject& object) {
  IceCube& cube = object.Add<IceCube>();
  for (std::size_t i = 0; i < kStages.size(); ++i) {
    cube.iceParts[i] =
        AddModel(object, "Stage", Shared<MakeStages>()[i], {Shared<MakeIce>(), Shared<MakeFrost>()});
    // Just the last stage, the whole block, is visible to begin with.
    cube.iceParts[i]->SetActive(i + 1 == kStages.size());
  }
}

}  // namespace

void RegisterIce(GameConfig& config) { config.iceCubePrefab = {"IceCube", BuildIce}; }

}  // namespace tuppence

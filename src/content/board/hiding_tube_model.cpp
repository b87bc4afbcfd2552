/*
 * Makes the sleeve that hides a coin's colour and the question mark shown in front of it, as two
 * separate prefabs that share their meshes between uses.
 */
#include "content/board/coin_model.h"
#include "content/board/modelling.h"
#include "content/board/models.h"

namespace tuppence {
namespace {

constexpr float kRadius = kCoinRadius + 0.03f;
constexpr Color kTubeColor = Rgb(0x5A5E82);
constexpr Vec2 kMarkSize{0.6f};

// It has a top, since a hidden coin may be the highest one under a glass panel.
MeshRef MakeTube() {
  // Lies 0.004 above the coin's face, so that the two do not flicker through each other. The wall
  // ends on this same point, which leaves no gap.
  const ProfilePoint top{-0.015f, -kCoinHalfHeight - 0.004f};
  MeshBuilder builder;
  builder.Paint(kTubeColor)
      .Sweep(FrontArc(kRadius), {{0, kCoinHalfHeight}, {0, 0.015f - kCoinHalfHeight}, top});
  builder.Part(0).Face(Outlines::Circle(kRadius, 24), top);
  return builder.Build();
}

MeshRef MakeMark() {
  // Starts at the front of the coin's rim and moves only along the line of sight, so it stays in
  // place on screen.
  const Vec3 place = Vec3(0, -kCoinRadius, 0) + TowardsViewer(0.55f);
  MeshBuilder builder;
  builder.DecalPart(0, kMarkSize).At(place, FacingViewer()).Quad(kMarkSize);
  return builder.Build();
}

MaterialRef MakeMarkPrint() { return PrintOf("emblem/question", kWhite); }

}  // namespace

void RegisterHidingTube(GameConfig& config) {
  config.hideTubePrefab = {"HideTube",
                           [](SceneObject& tube) { tube.Add<SleeveRenderer>(Shared<MakeTube>(), Glossy()); }};
  config.questionMarkPrefab = {"QuestionMark", [](SceneObject& mark) {
                                 mark.Add<MeshRenderer>(Shared<MakeMark>(), Shared<MakeMarkPrint>());
                               }};
}

}  // namespace tuppence

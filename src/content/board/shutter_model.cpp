#include <cmath>

#include "content/board/coin_model.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "engine/graphics/animator.h"

// Two steel doors slide round the coin. Closed, they leave a slit in front and a porthole on top for its
// colour.
namespace tuppence {
namespace {

constexpr float kRadius = kCoinRadius + 0.06f;
constexpr float kClosedGap = 15;  // degrees from the front to each door
constexpr float kOpenGap = 52;
constexpr float kClosedLid = 0.27f;  // how far the lid reaches in
constexpr float kOpenLid = 0.13f;
constexpr float kSlideDuration = 0.2f;
constexpr int kPoseCount = 9;
constexpr Color kDoorColor = Rgb(0x9FAEDC);
constexpr Color kEdgeColor = Rgb(0x2C3260);

MeshRef MakePose(float openness) {
  const float gap = glm::mix(kClosedGap, kOpenGap, openness);
  const float lid = glm::mix(kClosedLid, kOpenLid, openness);
  const float top = -kCoinHalfHeight - 0.006f;
  const Profile slat{{0, kCoinHalfHeight - 0.03f, Grey(0.62f)}, {0, top + 0.04f}, {-0.04f, top}};

  MeshBuilder builder;
  for (const float side : {-1.f, 1.f}) {
    builder.At(Vec3(0), kNoRotation, {side, 1, 1});
    builder.Paint(kDoorColor).Sweep(Outlines::Arc(kRadius, kFront + gap, kFront + 180, 11), slat);
    builder.Paint(kEdgeColor)
        .Sweep(Outlines::Arc(kRadius + 0.012f, kFront + gap - 2, kFront + gap + 6, 1),
               {{0, kCoinHalfHeight}, {0, top - 0.004f}, {-0.12f, top - 0.004f}});
  }
  const Outline round = Outlines::Circle(kRadius, 24);
  const float reach = glm::mix(0.f, gap, std::min(1.f, 2 * openness));
  const Outline cover =
      openness == 0 ? round : Outlines::Arc(kRadius, kFront + reach, kFront + 360 - reach, 18);
  builder.Part(0).At(Vec3(0)).Paint(kDoorColor).Sweep(cover, {{-0.035f, top}, {0.03f - lid, top}});
  builder.Paint(kEdgeColor).Sweep(cover, {{0.03f - lid, top}, {-lid, top}});
  return builder.Build();
}

// Ready-made poses, unlike a blend shape, let all the shutters on the board be drawn together.
std::vector<MeshRef> MakePoses() {
  std::vector<MeshRef> poses;
  for (int i = 0; i < kPoseCount; ++i) poses.push_back(MakePose(static_cast<float>(i) / (kPoseCount - 1)));
  return poses;
}

void BuildShutter(SceneObject& object) {
  MeshRenderer& doors = object.Add<SleeveRenderer>(Shared<MakePoses>().front(), Glossy());
  const auto open = [&doors](float t) {
    doors.mesh = Shared<MakePoses>().at(std::lround(t * (kPoseCount - 1)));
  };
  const auto close = [open](float t) { open(1 - t); };
  object.Add<Animator>(std::vector<AnimatorState>{
      {.name = "Closed"},
      {.name = "Open", .enteredBy = "Open", .duration = kSlideDuration, .ease = Ease::OutQuad, .pose = open},
      {.name = "Close",
       .enteredBy = "Close",
       .duration = kSlideDuration,
       .ease = Ease::InQuad,
       .pose = close}});
}

}  // namespace

void RegisterShutter(GameConfig& config) { config.shutterPrefab = {"Shutter", BuildShutter}; }

}  // namespace tuppence

/*
 * Models the tunnel as a round hatch with a counter badge, and describes the animation that
 * removes it. The hatch is a child of its own, so that it can turn and shrink apart from the
 * badge. BuildTunnel gives the Tunnel component its text and its animator, and RegisterTunnel
 * enters the prefab.
 */
#include "content/board/counter_badge.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "game/board/obstacles/tunnel.h"

namespace tuppence {
namespace {

constexpr float kRadius = 0.78f;
// A little above the tray's floor, so that the dark hole covers it.
constexpr float kFloor = kCoinHalfHeight - 0.012f;
constexpr float kTop = -0.04f;
constexpr int kStripeCount = 16;
constexpr float kRemovalDuration = 0.45f;

// A hatch with a warning stripe round it.
MeshRef MakeMesh() {
  // Two segments to a stripe, 32 in all. A stripe's arc of 22.5 degrees is also cut in two, so its
  // edges are as long as the rim's and leave no gaps.
  const Outline round = Outlines::Circle(kRadius, 2 * kStripeCount);
  const ProfilePoint hole{-0.23f, kFloor, Rgb(0x14163A)};
  MeshBuilder builder;
  builder.Sweep(round,
                {{0, kCoinHalfHeight, kDarkSteel}, {0, kTop + 0.04f, kSteel}, {-0.045f, kTop, kSteel}});
  // The steel leaves out the offsets from -0.045 to -0.18, which the stripes below fill exactly.
  // Change these numbers together.
  builder.Sweep(round, {{-0.18f, kTop, kSteel}, {-0.21f, kTop + 0.02f, kDarkSteel}, hole}).Face(round, hole);
  constexpr float kStripe = 360.f / kStripeCount;
  for (int i = 0; i < kStripeCount; ++i) {
    const float from = kStripe * static_cast<float>(i);
    // An even count is needed for the colours to alternate all the way round.
    builder.Paint(i % 2 == 0 ? kGold : kInk);
    builder.Sweep(Outlines::Arc(kRadius, from, from + kStripe, 2), {{-0.045f, kTop}, {-0.18f, kTop}});
  }
  return builder.Build();
}

void BuildTunnel(SceneObject& object) {
  SceneObject& hatch = AddModel(object, "Hatch", Shared<MakeMesh>(), {Glossy()});
  Tunnel& tunnel = object.Add<Tunnel>();

  tunnel.tunnelText = AddCounterBadge(object, {0.56f, -0.52f, 0}, BadgeShape::Square);

  // Needs `tunnelText` to be set, as the badge is the text's parent. Both captures refer to scene
  // objects, not to locals of this function, so they hold after it returns. At t = 1 the hatch has
  // half its width and a turn of 120 degrees, and the badge has shrunk to nothing. InBack first
  // dips below 0, where the formulas make both swell slightly.
  const auto screwShut = [&hatch, &badge = *tunnel.tunnelText->object().parent()](float t) {
    hatch.SetLocalScale({Vec2(1 - t / 2), 1}).SetLocalRotation(Euler(0, 0, 120 * t));
    badge.SetLocalScale(1 - t);
  };
  tunnel.animator = object.Add<Animator>(std::vector<AnimatorState>{{.name = "Idle"},
                                                                    {.name = "Remove",
                                                                     .enteredBy = "Remove",
                                                                     .duration = kRemovalDuration,
                                                                     .ease = Ease::InBack,
                                                                     .pose = screwShut}});
}

}  // namespace

void RegisterTunnel(GameConfig& config) { config.tunnelPrefab = {"Tunnel", BuildTunnel}; }

}  // namespace tuppence

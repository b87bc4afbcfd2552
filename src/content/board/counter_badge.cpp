/*
 * Builds a small dark plate turned to the viewer, with a number on a world-space canvas as its
 * child. A component on the plate places it from its parent's world position each frame, and the
 * number follows along.
 */
#include "content/board/counter_badge.h"

#include "content/board/modelling.h"
#include "engine/ui/canvas.h"

namespace tuppence {
namespace {

constexpr float kWidth = 0.56f;
constexpr float kLift = 6;
constexpr float kUnitsPerPoint = 0.01f;

// Keeps its object in front of the piles and ropes around, however its parent is stretched.
class InFront : public Component {
 public:
  void Awake() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec3 place = object().parent()->position() + TowardsViewer(kLift);
    // The exchange stores the new place and yields the old one, so the object is moved only when
    // its target has changed.
    if (place != std::exchange(place_, place)) object().SetPosition(place);
  }

 private:
  Vec3 place_{0};
};

MeshRef MakePlate(const Outline& outline) {
  MeshBuilder builder;
  builder.Sweep(outline, {{0, 0.06f}, {-0.015f, 0.02f}, {-0.05f, 0.02f}});
  // Uses the offset and height of the sweep's last point, so it closes the plate without a gap.
  builder.Face(outline, {-0.05f, 0.02f, kInk});
  return builder.Build();
}

MeshRef MakeRound() { return MakePlate(Outlines::Circle(kWidth / 2, 24)); }
MeshRef MakeSquare() { return MakePlate(Outlines::RoundedRect(Vec2(kWidth - 0.03f), 0.15f, 4)); }

}  // namespace

Text& AddCounterBadge(SceneObject& parent, Vec3 position, BadgeShape shape) {
  const MeshRef plate = shape == BadgeShape::Round ? Shared<MakeRound>() : Shared<MakeSquare>();
  SceneObject& badge =
      AddModel(parent.AddChild("Counter").SetLocalPosition(position), "Plate", plate, {Matte()});
  badge.SetLocalRotation(FacingViewer()).Add<InFront>();

  SceneObject& label = badge.AddChild("Number").SetLocalScale(kUnitsPerPoint);
  // In points: at 0.01 units each this is 0.42 by 0.56, as tall as the round plate is wide.
  label.Add<RectTransform>(Vec2(42, 56));
  label.Add<Canvas>(0, Canvas::Space::World);
  return label.Add<Text>("", TextStyle{.size = 38});
}

}  // namespace tuppence

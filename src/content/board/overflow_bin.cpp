#include "content/board/modelling.h"
#include "content/board/models.h"
#include "engine/physics/collider.h"
#include "game/board/buffer_cell.h"

// The bin has no model of its own: what fits nowhere spills over the full holders, for all to see.
namespace tuppence {
namespace {

// The space in which the coins tumble. Its floor lies on the holders' coins.
constexpr Bounds kPen{{-3.9f, 3.4f, -12}, {3.9f, 6, -0.46f}};
constexpr float kFenceThickness = 4;
// In the bin's own axes: to the middle of the row, up, and down the screen.
constexpr Vec3 kDropPoint{-0.25f, 1.1f, -0.8f};

void BuildBin(SceneObject& object) {
  BufferCell& bin = object.Add<BufferCell>();
  bin.isTrashCan = true;
  bin.coinTargetTransform = object.AddChild("CoinTarget").SetLocalPosition(kDropPoint);
}

}  // namespace

void RegisterBin(GameConfig& config) { config.trashCanPrefab = {"OverflowBin", BuildBin}; }

void AddBinFence(SceneObject& parent) {
  SceneObject& fence = parent.AddChild("BinFence");
  for (const Vec3 side : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    const Vec3 size = glm::mix(kPen.size() + 2 * kFenceThickness, Vec3(kFenceThickness), glm::abs(side));
    const Vec3 center = kPen.center() + side * (kPen.size() + kFenceThickness) / 2.f;
    fence.AddChild("Side").SetLocalPosition(center).Add<Collider>(Collider::Shape::Box, size).stopsBodies =
        true;
  }
}

}  // namespace tuppence

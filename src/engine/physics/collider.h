#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/scene/component.h"
#include "engine/scene/declared_state.h"

namespace tuppence {

// Bit n stands for the objects whose `layer` is n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

// A shape, in its object's space, that rays hit while it is active.
class Collider : public Component, public Tracked<Collider>, public DeclaresState {
 public:
  enum class Shape { Box, Cylinder };  // a cylinder stands along z

  explicit Collider(Shape shape = Shape::Box, Vec3 size = Vec3(1), Vec3 center = Vec3(0))
      : shape(shape), size(size), center(center) {}

  void CopyStateFrom(const DeclaresState& other) override;

  // Along the world's axes.
  Bounds bounds() const;

  Shape shape;
  Vec3 size;
  Vec3 center;
  bool stopsBodies = false;  // a wall or floor for rigid bodies
};

struct RaycastHit {
  Collider* collider;
  Vec3 point;
  float distance;
};

// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);

}  // namespace tuppence

#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tuppence {

// The straight path along which a rope is first laid.
struct RopeBlueprint {
  Vec3 start{0};
  Vec3 end{0};
  float thickness = 0.1f;
};

// A string of particles, joined by elements, that hangs between two pins. It is simulated in world space.
class RopeBody : public Component {
 public:
  void Build(const RopeBlueprint& blueprint);

  // An end follows its pin, and falls free without one.
  std::array<Handle<SceneObject>, 2> pins;
  // A factor on the elements' rest length: the lower, the tighter the rope pulls.
  float stretchingScale = 1;

  float restLength() const;
  // The length cursor: pays rope out or takes it in.
  void ChangeLength(float length);

  int elementCount() const;
  void Tear(int element);
};

}  // namespace tuppence

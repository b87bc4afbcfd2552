#pragma once

#include <array>
#include <bitset>
#include <optional>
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

// A string of particles, joined by elements, that hangs between two pins. It is simulated in world space,
// and sleeps from the moment it comes to rest until its pins or its length change.
class RopeBody : public Component {
 public:
  // The stretching scale at and below which a rope has no slack left.
  static constexpr float kTautScale = -0.5f;

  // Pins that are set before the next step take the rope with them at once, rather than whip it into place.
  void Build(const RopeBlueprint& blueprint);
  void FixedUpdate() override;

  // An end follows its pin, and falls free without one.
  std::array<Handle<SceneObject>, 2> pins;
  // How much of its slack a pinned rope lets hang: all of it at 1, and the lower, the tighter it pulls.
  float stretchingScale = 1;
  // Down the screen rather than into the table, where a sag would hardly show from above.
  Vec3 gravity{0, -22, 0};

  float thickness() const { return thickness_; }
  float restLength() const { return restLength_; }
  // The length cursor: pays rope out or takes it in.
  void ChangeLength(float length);

  // Element i joins particles i and i + 1. There are none until the rope is built.
  int elementCount() const { return built_ ? kElements : 0; }
  std::span<const Vec3> particles() const { return std::span(positions_).first(built_ ? kParticles : 0); }
  void Tear(int element);
  bool isTorn(int element) const { return torn_.test(element); }

  // Rises with every step in which the rope moved.
  int version() const { return version_; }

 private:
  static constexpr int kElements = 14;
  static constexpr int kParticles = kElements + 1;
  using Particles = std::array<Vec3, kParticles>;

  // Everything outside the particles that decides where they come to rest.
  struct Load {
    std::array<std::optional<Vec3>, 2> ends;
    float elementLength = 0;
    Vec3 pull{0};
    bool operator==(const Load&) const = default;
  };

  Load CurrentLoad() const;
  void Lay(Vec3 start, Vec3 end);
  void Substep(float share);
  void RelaxAll();
  void Relax(int element);

  Particles positions_{};
  Particles velocities_{};
  std::bitset<kElements> torn_;
  Load load_;
  float thickness_ = 0;
  float restLength_ = 0;
  bool built_ = false;
  bool stepped_ = false;
  bool takenIn_ = false;
  int calmSteps_ = 0;
  int version_ = 0;
};

}  // namespace tuppence

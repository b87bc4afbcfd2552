#include "engine/physics/rope_body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

// Many short steps with one pass each hold a rope's length better than many passes in one step.
constexpr int kSubsteps = 6;
constexpr float kSubstep = Time::kFixedDelta / kSubsteps;
constexpr int kTakeInPasses = 40;
constexpr float kDrag = 5;  // the share of its speed that a particle loses, per second
constexpr float kCalmSpeed = 0.02f;
constexpr int kCalmStepsToSleep = 12;  // longer than the turn of a swing
constexpr float kTautShare = 0.92f;    // of the span: the length that the tightest rope strives for
constexpr float kSideways = 0.35f;
constexpr float kTiny = 1e-6f;

// A pin that jumps would otherwise fire the rope off like a catapult.
Vec3 Limited(Vec3 velocity) {
  constexpr float kTopSpeed = 14;
  const float speedSquared = glm::dot(velocity, velocity);
  return speedSquared > kTopSpeed * kTopSpeed ? velocity * (kTopSpeed / std::sqrt(speedSquared)) : velocity;
}

float HangingLength(float restLength, float span, float stretchingScale) {
  const float slackShare = (stretchingScale - RopeBody::kTautScale) / (1 - RopeBody::kTautScale);
  const float length = std::min(restLength, span) + std::max(restLength - span, 0.f) * slackShare;
  return std::max(length, span * kTautShare);
}

// Pulling square to the line between the pins gives an even bow at any slant. A rope that runs straight
// down bows to the side, where true gravity would bunch it up at the lower pin.
Vec3 BowingPull(Vec3 gravity, Vec3 chord) {
  const float strength = glm::length(gravity);
  const Vec3 leaning = gravity + Vec3(strength * kSideways, 0, 0);
  const Vec3 square = leaning - chord * (glm::dot(leaning, chord) / std::max(glm::dot(chord, chord), kTiny));
  return square * (strength / std::max(glm::length(square), kTiny));
}

}  // namespace

void RopeBody::Build(const RopeBlueprint& blueprint) {
  thickness_ = blueprint.thickness;
  restLength_ = glm::distance(blueprint.start, blueprint.end);
  torn_.reset();
  built_ = true;
  stepped_ = false;
  Lay(blueprint.start, blueprint.end);
}

void RopeBody::Lay(Vec3 start, Vec3 end) {
  for (int i = 0; i < kParticles; ++i)
    positions_[i] = glm::mix(start, end, static_cast<float>(i) / kElements);
  velocities_.fill(Vec3(0));
  calmSteps_ = 0;
}

void RopeBody::ChangeLength(float length) {
  takenIn_ |= length < restLength_;
  restLength_ = std::max(length, 0.f);
}

void RopeBody::Tear(int element) {
  torn_.set(element);
  calmSteps_ = 0;
}

RopeBody::Load RopeBody::CurrentLoad() const {
  Load load{.elementLength = restLength_ / kElements, .pull = gravity};
  for (int end = 0; end < 2; ++end) {
    if (pins[end]) load.ends[end] = pins[end]->position();
  }
  if (load.ends[0] && load.ends[1] && torn_.none()) {
    const Vec3 chord = *load.ends[1] - *load.ends[0];
    load.elementLength = HangingLength(restLength_, glm::length(chord), stretchingScale) / kElements;
    load.pull = BowingPull(gravity, chord);
  }
  return load;
}

void RopeBody::FixedUpdate() {
  if (!built_) return;
  const Load load = CurrentLoad();
  if (std::exchange(load_, load) != load) calmSteps_ = 0;
  if (calmSteps_ >= kCalmStepsToSleep) return;
  if (!std::exchange(stepped_, true))
    Lay(load.ends[0].value_or(positions_.front()), load.ends[1].value_or(positions_.back()));

  // Outside the substeps, so that shortening gives no speed and the ends do not run on into a tangle.
  if (std::exchange(takenIn_, false)) {
    for (int pass = 0; pass < kTakeInPasses; ++pass) RelaxAll();
  }

  for (int left = kSubsteps; left > 0; --left) Substep(1.f / static_cast<float>(left));
  const auto isCalm = [](Vec3 velocity) { return glm::dot(velocity, velocity) < kCalmSpeed * kCalmSpeed; };
  calmSteps_ = std::ranges::all_of(velocities_, isCalm) ? calmSteps_ + 1 : 0;
  ++version_;
}

// Pinned ends go `share` of the remaining way to their pins.
void RopeBody::Substep(float share) {
  const Particles before = positions_;
  for (int i = 0; i < kParticles; ++i)
    positions_[i] += (velocities_[i] * (1 - kDrag * kSubstep) + load_.pull * kSubstep) * kSubstep;
  if (load_.ends[0]) positions_.front() = glm::mix(before.front(), *load_.ends[0], share);
  if (load_.ends[1]) positions_.back() = glm::mix(before.back(), *load_.ends[1], share);

  RelaxAll();
  for (int i = 0; i < kParticles; ++i) velocities_[i] = Limited((positions_[i] - before[i]) * (1 / kSubstep));
}

// Even elements, then odd ones: a sweep from one end would make the rope lean towards it.
void RopeBody::RelaxAll() {
  for (int parity = 0; parity < 2; ++parity) {
    for (int element = parity; element < kElements; element += 2) Relax(element);
  }
}

// Elements pull but never push, so a slack rope cannot buckle into a zigzag.
void RopeBody::Relax(int element) {
  const Vec3 link = positions_[element + 1] - positions_[element];
  const float length = glm::length(link);
  if (torn_[element] || length <= load_.elementLength) return;
  const Vec3 excess = link * (1 - load_.elementLength / length);
  const bool startHeld = element == 0 && load_.ends[0];
  const bool endHeld = element == kElements - 1 && load_.ends[1];
  const float startShare = startHeld ? 0 : endHeld ? 1 : 0.5f;
  positions_[element] += excess * startShare;
  positions_[element + 1] -= excess * (1 - startShare);
}

}  // namespace tuppence

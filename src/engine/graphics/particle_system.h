#pragma once

#include <vector>

#include "engine/core/tracked.h"
#include "engine/graphics/quad_batch.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace tuppence {

// Each particle draws its own value from the range.
struct FloatRange {
  float min = 0;
  float max = min;
};

// Lengths are in world units, or in interface units for a system that stands under a screen canvas.
struct ParticleSettings {
  Sprite sprite;
  std::vector<Color> colors{kWhite};  // each particle takes one
  bool additive = false;

  int burst = 0;   // particles at the moment of Play
  float rate = 0;  // particles a second from then until Stop
  bool playOnStart = true;
  bool destroyWhenDone = false;  // the object goes with its last particle

  Vec3 spawnExtents{0};      // half the box in which particles are born
  Vec3 direction{0, 0, -1};  // in world axes
  float spread = 180;        // degrees around `direction`
  FloatRange speed{1};
  Vec3 gravity{0};
  float drag = 0;  // the share of speed lost each second, compounding

  FloatRange lifetime{1};
  FloatRange size{1};
  FloatRange angle{0, 360};
  FloatRange spin{0};  // degrees a second
  float flutter = 0;   // turns a second about the particle's long axis, as paper does
  AnimationCurve sizeOverLife{{{0, 1}}};
  AnimationCurve alphaOverLife{{{0.6f, 1}, {1, 0}}};
};

// Sprites that face the viewer and, once born, move on their own.
class ParticleSystem : public Component, public Tracked<ParticleSystem> {
 public:
  explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

  void Start() override;
  void Update() override;

  // Both reach the systems on the object's descendants too.
  void Play();
  void Stop();

  int particleCount() const { return static_cast<int>(particles_.size()); }

  // `right` and `up` are the viewer's axes.
  void AppendQuads(QuadBatch& batch, Vec3 right, Vec3 up) const;

  ParticleSettings settings;
  Color startColor;  // tints the particles born from now on

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float flutterPhase;
    float lifetime;
    float age = 0;
  };

  void Begin();
  void Emit(int count);
  void Move(float delta);

  std::vector<Particle> particles_;
  float owed_ = 0;  // the part of a particle that `rate` has earned so far
  bool emitting_ = false;
  bool commanded_ = false;  // Play or Stop has been called, which overrules `playOnStart`
};

}  // namespace tuppence

/*
 * Simulates particles and turns them into quads for a batch. Starting a system releases its burst,
 * and each update then moves the living ones, drops the expired and emits what the rate has
 * earned. Particles are placed in the world at birth, so a later move of the object leaves them
 * behind. Drawing changes nothing in the system: size, fade and turning are worked out from a
 * particle's age.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

float Draw(FloatRange range) { return Random::Range(range.min, range.max); }

Vec3 PointInBox(Vec3 extents) { return extents * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})}; }

// Spread evenly over the cap of the unit sphere that lies within `spread` degrees of the axis.
Vec3 DirectionInCone(Vec3 axis, float spread) {
  axis = axis == Vec3(0) ? Vec3(0, 0, -1) : glm::normalize(axis);
  // The helper axis is switched when it would be nearly parallel to the cone's, where the cross
  // product shrinks to nothing.
  const Vec3 across =
      glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
  // Equal steps along the axis cut equal areas from a sphere, so an even draw here spreads evenly:
  // a spread of 180 draws from -1 to 1, one of 90 from 0 to 1.
  const float along = Draw({std::cos(glm::radians(spread)), 1});
  const Vec3 outwards = glm::angleAxis(Draw({0, 2 * kPi}), axis) * across;
  return axis * along + outwards * std::sqrt(std::max(0.f, 1 - along * along));
}

}  // namespace

void ParticleSystem::Start() {
  // Begin starts this system alone, where Play would also start descendants that are set to wait.
  if (settings.playOnStart && !commanded_) Begin();
}

void ParticleSystem::Update() {
  // Moving comes first, so that particles emitted below do not age in the update that bears them.
  if (!particles_.empty()) Move(Time::delta());
  if (emitting_) {
    // The fraction is carried over: at a rate of 30 and steps of 0.05 s, 1.5 are owed, one is
    // born, and the 0.5 left makes two in the next step.
    owed_ += settings.rate * Time::delta();
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    // A system that still waits for its first Play is empty too; `commanded_` keeps it from being
    // destroyed.
    Emit(due);
  } else if (commanded_ && settings.destroyWhenDone && particles_.empty()) {
    Destroy(object());
  }
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    system->commanded_ = true;
    // Living particles are left to run out their time.
    system->emitting_ = false;
  }
}

void ParticleSystem::Begin() {
  commanded_ = true;
  emitting_ = settings.rate > 0;
  // Room for the fullest moment, so that a steady stream never allocates.
  particles_.reserve(settings.burst + static_cast<int>(settings.rate * settings.lifetime.max) + 2);
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  const std::vector<Color>& colors = settings.colors;
  for (int i = 0; i < count; ++i) {
    const Color color = colors.empty() ? kWhite : colors[Random::Range(0, static_cast<int>(colors.size()))];
    const Vec3 direction = DirectionInCone(settings.direction, settings.spread);
    particles_.push_back({.position = object().TransformPoint(PointInBox(settings.spawnExtents)),
                          .velocity = direction * Draw(settings.speed),
                          .color = color * startColor,
                          .size = Draw(settings.size),
                          .angle = Draw(settings.angle),
                          .spin = Draw(settings.spin),
                          .flutterPhase = settings.flutter == 0 ? 0 : Draw({0, 1}),
                          .lifetime = Draw(settings.lifetime)});
  }
}

void ParticleSystem::Move(float delta) {
  // The power makes drag independent of the frame rate: with a drag of 0.5, two steps of half a
  // second keep 0.71 each, and so half in a second.
  const float keptSpeed = std::pow(std::max(0.f, 1 - settings.drag), delta);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity = particle.velocity * keptSpeed + settings.gravity * delta;
    particle.position += particle.velocity * delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AppendQuads(QuadBatch& batch, Vec3 right, Vec3 up) const {
  if (particles_.empty()) return;
  const Sprite& sprite = settings.sprite;
  const Handle<Texture> texture = sprite.texture();
  const Rect uv = sprite.uv();
  // The longer side becomes 1, so a particle's size is the length of its longer side: 64 by 32
  // gives (1, 0.5).
  const Vec2 shape = sprite.size() / std::max(sprite.size().x, sprite.size().y);
  const int shortAxis = shape.x < shape.y ? 0 : 1;

  for (const Particle& particle : particles_) {
    // A lifetime of 0 counts as the end of life, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Vec2 half = shape * (particle.size * settings.sizeOverLife(life) / 2);
    // Turning about the long axis narrows the short one: at one turn a second from phase 0, the
    // sprite is edge-on after 0.25 s and mirrored after 0.5 s.
    half[shortAxis] *= std::cos(2 * kPi * (particle.flutterPhase + settings.flutter * particle.age));
    const float angle = glm::radians(particle.angle + particle.spin * particle.age);
    const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
    const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half.y;
    const Vec3 centre = particle.position;
    // Corners run bottom left, top left, top right, bottom right, and the uvs must follow that
    // order; the bottom takes uv.max.y, since v grows downwards.
    batch.push_back({.corners = {centre - x - y, centre - x + y, centre + x + y, centre + x - y},
                     .uvs = {Vec2(uv.min.x, uv.max.y), uv.min, Vec2(uv.max.x, uv.min.y), uv.max},
                     .color = particle.color.WithAlpha(particle.color.a * settings.alphaOverLife(life)),
                     .texture = texture,
                     .additive = settings.additive});
  }
}

}  // namespace tuppence

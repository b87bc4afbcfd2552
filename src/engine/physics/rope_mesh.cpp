#include "engine/physics/rope_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tuppence {
namespace {

// A place on a strand, with axes that do not roll as the strand swings.
struct Station {
  Vec3 position;
  Vec3 along;
  Vec3 side;
  Vec3 front;  // towards the viewer

  Vec3 Out(Vec2 direction) const { return side * direction.x + front * direction.y; }
};

Vec2 OnCircle(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }
Vec2 Turned(Vec2 v, Vec2 by) { return {v.x * by.x - v.y * by.y, v.x * by.y + v.y * by.x}; }
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
Color Grey(float level) { return {level, level, level}; }

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

// On a Catmull-Rom curve through the particles, `share` of the way along.
Vec3 PointAt(const Strand& strand, float share) {
  const auto& points = strand.particles;
  const int last = static_cast<int>(points.size()) - 1;
  const float place = share * static_cast<float>(last);
  const int i = std::clamp(static_cast<int>(place), 0, last - 1);
  const float t = place - static_cast<float>(i);
  const Vec3 step = points[i + 1] - points[i];
  const Vec3 leaving = i > 0 ? (points[i + 1] - points[i - 1]) / 2.f : step;
  const Vec3 arriving = i + 1 < last ? (points[i + 2] - points[i]) / 2.f : step;
  return points[i] +
         t * (leaving + t * (3.f * step - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * step)));
}

Station StationBetween(Vec3 from, Vec3 to, Vec3 view) {
  const Vec3 along = UnitOr(to - from, {1, 0, 0});
  const Vec3 side = UnitOr(glm::cross(along, view), {1, 0, 0});
  return {(from + to) / 2.f, along, side, glm::cross(along, side)};
}

// Faces the quad a, b, c, d like the triangle a, b, c.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
  for (const int index : {a, b, c, a, c, d}) mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

// Joins two rings of vertices, given by their first ones, with a wall that faces outwards.
void JoinRings(Mesh& mesh, int ring, int nextRing, int sides) {
  for (int side = sides - 1, next = 0; next < sides; side = next++)
    AddQuad(mesh, ring + side, ring + next, nextRing + next, nextRing + side);
}

int PieceCount(const Strand& strand, float pieceLength, int most) {
  return static_cast<int>(
      std::clamp(std::round(strand.restLength / pieceLength), 1.f, static_cast<float>(most)));
}

// A strand that is taken in to nothing thins to nothing too.
float Radius(const Strand& strand, float perThickness) {
  return std::clamp(strand.restLength / 4, 1e-4f, std::max(strand.thickness * perThickness, 1e-4f));
}

int NextVertex(const Mesh& mesh) { return static_cast<int>(mesh.vertices.size()); }

}  // namespace

void AppendRope(Mesh& mesh, const Strand& strand) {
  constexpr float kRadiusPerThickness = 2.9f;
  constexpr float kRingSpacing = 0.85f;   // in radii
  constexpr float kTwist = 0.11f;         // turns from ring to ring
  constexpr float kOutlineWidth = 1.22f;  // in radii
  constexpr float kOutlineShade = 0.3f;
  constexpr int kMostRings = 300;
  // Across one ply: its groove and two shoulders.
  struct Ridge {
    float turns, radius, shade;
  };
  constexpr std::array<Ridge, 3> kPly{{{0, 0.8f, 0.42f}, {0.085f, 1, 1}, {0.248f, 1, 1}}};
  constexpr int kPlies = 3;
  constexpr int kSides = kPlies * kPly.size();
  constexpr int kRingSize = kSides + 2;  // and the outline's two edges

  const float radius = Radius(strand, kRadiusPerThickness);
  const int gaps = PieceCount(strand, radius * kRingSpacing, kMostRings);
  const Vec2 twist = OnCircle(kTwist);
  std::array<Vec2, kSides> directions;
  for (int i = 0; i < kSides; ++i)
    directions[i] = OnCircle(Share(i / kPlies, kPlies) + kPly[i % kPly.size()].turns);

  for (int ring = 0; ring <= gaps; ++ring) {
    const float share = Share(ring, gaps);
    const float reach = Share(1, 4 * gaps);
    const Station at =
        StationBetween(PointAt(strand, share - reach), PointAt(strand, share + reach), strand.view);
    const bool isTip = ring == 0 || ring == gaps;  // drawn shut
    const int first = NextVertex(mesh);
    for (int i = 0; i < kSides; ++i) {
      const Ridge& ridge = kPly[i % kPly.size()];
      const Vec3 out = at.Out(directions[i]);
      mesh.vertices.push_back(
          {at.position + out * (isTip ? 0 : radius * ridge.radius), out, {}, Grey(ridge.shade)});
      directions[i] = Turned(directions[i], twist);
    }
    for (const float edge : {-1.f, 1.f}) {
      const Vec3 offset = at.side * (edge * (isTip ? 0.5f : kOutlineWidth)) + strand.view;
      mesh.vertices.push_back({at.position + offset * radius, at.front, {}, Grey(kOutlineShade)});
    }
    if (ring == 0) continue;
    const int previous = first - kRingSize;
    JoinRings(mesh, previous, first, kSides);
    AddQuad(mesh, previous + kSides, first + kSides, first + kSides + 1, previous + kSides + 1);
  }
}

void AppendChain(Mesh& mesh, const Strand& strand) {
  constexpr float kRadiusPerThickness = 0.9f;  // of the bend at each end of a link
  constexpr float kPitch = 2.7f;               // in radii
  constexpr float kWire = 0.46f;               // in radii
  constexpr float kRoll = 0.045f;              // turns; shows a little of the links that stand on edge
  constexpr int kMostLinks = 100;
  constexpr int kRings = 8;
  constexpr int kSides = 5;

  const float radius = Radius(strand, kRadiusPerThickness);
  const float wire = radius * kWire;
  const int links = PieceCount(strand, radius * kPitch, kMostLinks);
  std::array<Vec2, kRings> bends;
  std::array<Vec2, kSides> section;
  for (int i = 0; i < kRings; ++i) bends[i] = OnCircle(Share(2 * i + 1, 2 * kRings));
  for (int i = 0; i < kSides; ++i) section[i] = OnCircle(Share(i, kSides));
  const std::array planes{OnCircle(kRoll), OnCircle(kRoll + 0.25f)};

  for (int link = 0; link < links; ++link) {
    const Vec3 from = PointAt(strand, Share(link, links));
    const Vec3 to = PointAt(strand, Share(link + 1, links));
    const Station at = StationBetween(from, to, strand.view);
    const Vec3 across = at.Out(planes[link % 2]);
    const Vec3 face = glm::cross(across, at.along);
    // Neighbours touch on the inside of their bends.
    const float straight = std::max(glm::distance(from, to) / 2 + wire - radius, 0.f);

    const int first = NextVertex(mesh);
    for (int ring = 0; ring < kRings; ++ring) {
      const Vec3 outwards = at.along * bends[ring].x + across * bends[ring].y;
      const Vec3 core = at.position + at.along * std::copysign(straight, bends[ring].x) + outwards * radius;
      for (const Vec2 around : section) {
        const Vec3 normal = outwards * around.x + face * around.y;
        // Dark where it turns from the viewer, which sets each link off from what lies behind it.
        const float shade = 0.3f + 0.7f * std::max(-glm::dot(normal, strand.view), 0.f);
        mesh.vertices.push_back({core + normal * wire, normal, {}, Grey(shade)});
      }
      JoinRings(mesh, first + ring * kSides, first + (ring + 1) % kRings * kSides, kSides);
    }
  }
}

}  // namespace tuppence

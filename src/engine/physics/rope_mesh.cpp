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

int PieceCount(const Strand& strand, float pieceLength, int most) {
  return static_cast<int>(
      std::clamp(std::round(strand.restLength / pieceLength), 1.f, static_cast<float>(most)));
}

// A strand that is taken in to nothing thins to nothing too.
float Radius(const Strand& strand, float perThickness) {
  return std::clamp(strand.restLength / 4, 1e-4f, std::max(strand.thickness * perThickness, 1e-4f));
}

int NextVertex(const Mesh& mesh) { return static_cast<int>(mesh.vertices.size()); }

// Each ring ends with two more vertices: the edges of a dark ribbon behind the tube, which outlines it.
constexpr int kOutlineVertices = 2;

void AddOutline(Mesh& mesh, Vec3 core, Vec3 toEdge, Vec3 view) {
  constexpr float kShade = 0.27f;
  for (const Vec3 edge : {core - toEdge, core + toEdge})
    mesh.vertices.push_back({edge, -view, {}, Grey(kShade)});
}

// Joins two rings, given by their first vertices, with a wall that faces outwards and with the outline.
void JoinRings(Mesh& mesh, int ring, int nextRing, int sides) {
  for (int side = sides - 1, next = 0; next < sides; side = next++)
    AddQuad(mesh, ring + side, ring + next, nextRing + next, nextRing + side);
  AddQuad(mesh, ring + sides, nextRing + sides, nextRing + sides + 1, ring + sides + 1);
}

// A point of a tube's cross-section.
struct Ridge {
  Vec2 direction;
  float radius;
  float shade;
};

// Three plies, each a groove and two shoulders.
std::array<Ridge, 9> RopeSection() {
  std::array<Ridge, 9> section;
  for (int ply = 0; ply < 3; ++ply) {
    const float turns = Share(ply, 3);
    section[3 * ply] = {OnCircle(turns), 0.82f, 0.48f};
    section[3 * ply + 1] = {OnCircle(turns + 0.08f), 1, 1};
    section[3 * ply + 2] = {OnCircle(turns + 0.253f), 1, 1};
  }
  return section;
}

// An oval of wire whose bends lie in the plane of `at.along` and `across`.
void AddLink(Mesh& mesh, const Station& at, Vec3 across, float pitch, float radius, Vec3 view) {
  constexpr float kWire = 0.48f;          // in radii
  constexpr float kOutlineWidth = 1.32f;  // in wires
  constexpr float kHalf = std::numbers::sqrt2_v<float> / 2;
  constexpr std::array<Vec2, 5> kBend{{{0, -1}, {kHalf, -kHalf}, {1, 0}, {kHalf, kHalf}, {0, 1}}};
  constexpr std::array<Vec2, 4> kSection{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  constexpr int kRings = 2 * kBend.size();
  constexpr int kRingSize = kSection.size() + kOutlineVertices;

  const float wire = radius * kWire;
  const float straight = std::max(pitch / 2 + wire - radius, 0.f);  // neighbours touch inside their bends
  const Vec3 face = glm::cross(across, at.along);
  const int first = NextVertex(mesh);
  for (int ring = 0; ring < kRings; ++ring) {
    const float end = ring < kRings / 2 ? 1 : -1;
    const Vec2 bend = kBend[ring % kBend.size()] * end;
    const Vec3 outwards = at.along * bend.x + across * bend.y;
    const Vec3 core = at.position + at.along * (straight * end) + outwards * radius;
    for (const Vec2 around : kSection) {
      const Vec3 normal = outwards * around.x + face * around.y;
      mesh.vertices.push_back({core + normal * wire, normal});
    }
    const Vec3 toEdge = UnitOr(glm::cross(glm::cross(outwards, face), view), at.side);
    AddOutline(mesh, core + view * (wire / 2), toEdge * (wire * kOutlineWidth), view);
    JoinRings(mesh, first + ring * kRingSize, first + (ring + 1) % kRings * kRingSize, kSection.size());
  }
}

}  // namespace

void AppendRope(Mesh& mesh, const Strand& strand) {
  constexpr float kRadiusPerThickness = 2.8f;
  constexpr float kRingSpacing = 0.85f;   // in radii
  constexpr float kTwist = 0.11f;         // turns from ring to ring
  constexpr float kOutlineWidth = 1.24f;  // in radii
  constexpr int kMostRings = 300;

  const float radius = Radius(strand, kRadiusPerThickness);
  const int gaps = PieceCount(strand, radius * kRingSpacing, kMostRings);
  const float reach = Share(1, 4 * gaps);
  const Vec2 twist = OnCircle(kTwist);
  auto section = RopeSection();
  const int sides = static_cast<int>(section.size());

  for (int ring = 0; ring <= gaps; ++ring) {
    const float share = Share(ring, gaps);
    const Station at =
        StationBetween(PointAt(strand, share - reach), PointAt(strand, share + reach), strand.view);
    const bool isTip = ring == 0 || ring == gaps;  // drawn shut
    const int first = NextVertex(mesh);
    for (Ridge& ridge : section) {
      const Vec3 out = at.Out(ridge.direction);
      mesh.vertices.push_back(
          {at.position + out * (isTip ? 0 : radius * ridge.radius), out, {}, Grey(ridge.shade)});
      ridge.direction = Turned(ridge.direction, twist);
    }
    AddOutline(mesh, at.position + strand.view * radius, at.side * (radius * (isTip ? 0.5f : kOutlineWidth)),
               strand.view);
    if (ring > 0) JoinRings(mesh, first - sides - kOutlineVertices, first, sides);
  }
}

void AppendChain(Mesh& mesh, const Strand& strand) {
  constexpr float kRadiusPerThickness = 0.95f;  // of the bend at each end of a link
  constexpr float kPitch = 2.55f;               // in radii
  constexpr float kRoll = 0.03f;                // turns; shows a little of the links that stand on edge
  constexpr int kMostLinks = 100;

  const float radius = Radius(strand, kRadiusPerThickness);
  const int links = PieceCount(strand, radius * kPitch, kMostLinks) | 1;  // so that both ends lie flat
  const std::array planes{OnCircle(kRoll), OnCircle(kRoll + 0.25f)};
  for (int link = 0; link < links; ++link) {
    const Vec3 from = PointAt(strand, Share(link, links));
    const Vec3 to = PointAt(strand, Share(link + 1, links));
    const Station at = StationBetween(from, to, strand.view);
    AddLink(mesh, at, at.Out(planes[link % 2]), glm::distance(from, to), radius, strand.view);
  }
}

}  // namespace tuppence

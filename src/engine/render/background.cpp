#include "engine/render/background.h"

#include <utility>

namespace tuppence {
namespace {

// Beside the column, the background lies in its shadow and then darkens towards the screen's edge.
constexpr float kShadowWidth = 0.05f;  // of the column's width
constexpr float kLightInShadow = 0.62f;
constexpr float kLightBeyondShadow = 0.76f;
constexpr float kLightAtEdge = 0.6f;
// Far, yet short of the far plane, which a rounding error would take it past.
constexpr float kDepth = 0.999f;

}  // namespace

void Background::Describe(DrawList& list) {
  const Sight sight{list.screenSize, list.column, list.backgroundTop, list.backgroundBottom};
  if (sight != built_ || mesh_.vertices.empty()) Build(sight);
  // The mesh lies on the screen, so the view's inverse carries it there.
  const Mat4 toWorld = glm::inverse(list.viewProjection);
  list.background.push_back({.style = {.mesh = mesh_, .meshVersion = mesh_.version},
                             .firstInstance = static_cast<int>(list.instances.size()),
                             .instanceCount = 1});
  list.instances.push_back(
      {.rows = glm::mat3x4(glm::transpose(toWorld)), .color = kWhite, .finish = {.lit = 0}});
}

// In clip space, with each band's triangles clockwise, which faces the viewer.
void Background::Build(const Sight& sight) {
  mesh_.vertices.clear();
  mesh_.indices.clear();
  const auto corner = [&](float x, float y, float light) {
    const Color color = y > 0 ? sight.top : sight.bottom;
    mesh_.vertices.push_back(
        {.position = {x, y, kDepth}, .color = {color.r * light, color.g * light, color.b * light, 1}});
  };
  const auto band = [&](float from, float fromLight, float to, float toLight) {
    if (from > to) {
      std::swap(from, to);
      std::swap(fromLight, toLight);
    }
    const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
    corner(from, -1, fromLight);
    corner(from, 1, fromLight);
    corner(to, 1, toLight);
    corner(to, -1, toLight);
    for (const int i : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(static_cast<std::uint16_t>(first + i));
  };

  const float edge = sight.column.size().x / static_cast<float>(sight.screenSize.x);
  const float shadowEnd = edge * (1 + 2 * kShadowWidth);
  band(-edge, 1, edge, 1);
  for (const float side : {-1.f, 1.f}) {
    if (edge < 1) band(side * edge, kLightInShadow, side * shadowEnd, kLightBeyondShadow);
    if (shadowEnd < 1) band(side * shadowEnd, kLightBeyondShadow, side, kLightAtEdge);
  }
  mesh_.parts = {{.indexCount = static_cast<int>(mesh_.indices.size())}};
  ++mesh_.version;
  built_ = sight;
}

}  // namespace tuppence

#include "engine/render/quad_runs.h"

#include <algorithm>

namespace tuppence {
namespace {

// In clip space. A quad reaches behind the viewer only in the world, where its bounds are then all of it.
Rect BoundsOf(const Quad& quad, const Mat4& projection) {
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3& corner : quad.corners) {
    const Vec4 clip = projection * Vec4(corner, 1);
    if (clip.w <= 0) return {Vec2(-INFINITY), Vec2(INFINITY)};
    const Vec2 point = Vec2(clip) / clip.w;
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
  }
  return bounds;
}

// Quads that only touch share no sample: the rasteriser gives each one on a shared edge to one side.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void QuadRuns::Gather(const QuadBatch& batch, const Mat4& projection) {
  for (std::size_t i = 0; i < count_; ++i) runs_[i].quads.clear();
  count_ = 0;
  bounds_.resize(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const Quad& quad = batch[i];
    if (quad.color.a <= 0) continue;
    bounds_[i] = BoundsOf(quad, projection);
    Run& run = RunFor(quad.texture.get(), quad.grey, bounds_[i]);
    run.bounds = run.quads.empty() ? bounds_[i]
                                   : Rect{glm::min(run.bounds.min, bounds_[i].min),
                                          glm::max(run.bounds.max, bounds_[i].max)};
    run.quads.push_back(static_cast<int>(i));
  }
}

QuadRuns::Run& QuadRuns::RunFor(const Texture* texture, bool grey, const Rect& bounds) {
  for (std::size_t i = count_; i-- > 0;) {
    Run& run = runs_[i];
    if (run.texture == texture && run.grey == grey) return run;
    if (Crosses(run, bounds)) break;
  }
  if (count_ == runs_.size()) runs_.emplace_back();
  Run& run = runs_[count_++];
  run.texture = texture;
  run.grey = grey;
  return run;
}

bool QuadRuns::Crosses(const Run& run, const Rect& bounds) const {
  return Overlap(run.bounds, bounds) &&
         std::ranges::any_of(run.quads, [&](int quad) { return Overlap(bounds_[quad], bounds); });
}

}  // namespace tuppence

#pragma once

#include <span>
#include <vector>

#include "engine/graphics/quad_batch.h"

namespace tuppence {

// A batch's quads gathered into runs that share a texture, one draw each. Drawn run after run they give the
// picture that drawing them in order gives: a quad joins an earlier run of its texture only when it shares no
// screen point with a quad of the runs between. Text from several pages of glyphs, or art from several
// atlases, would otherwise change texture quad after quad, and a driver pays far more for a draw than for
// the few quads in it.
class QuadRuns {
 public:
  struct Run {
    const Texture* texture = nullptr;  // absent: plain colour
    bool grey = false;
    Rect bounds;
    std::vector<int> quads;  // indices into the batch, in its order
  };

  // Leaves out the quads that show nothing. `projection` takes the corners to clip space.
  void Gather(const QuadBatch& batch, const Mat4& projection);
  std::span<const Run> runs() const { return {runs_.data(), count_}; }

 private:
  Run& RunFor(const Texture* texture, bool grey, const Rect& bounds);
  bool Crosses(const Run& run, const Rect& bounds) const;

  std::vector<Run> runs_;  // the first `count_`; the others keep their capacity for the next batch
  std::size_t count_ = 0;
  std::vector<Rect> bounds_;  // of each quad of the batch
};

}  // namespace tuppence

/*
 * Tries each glass shape at each anchor where it fits, and checks that its outline keeps a coin's
 * radius clear of the centre of every pile on the board, whether that pile is inside the glass or
 * outside it.
 */
#include "content/board/glass_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/board/modelling.h"
#include "game/levels/board_geometry.h"
#include "game/levels/glass_shapes.h"

namespace tuppence {
namespace {

// Piles are placed relative to the anchor's centre, the same frame in which the panes are built.
Vec2 Offset(int cell, int anchor) { return {CellX(cell) - CellX(anchor), CellY(cell) - CellY(anchor)}; }

TEST(GlassModel, EveryShapeAtEveryAnchorEnclosesItsPilesAndTouchesNoOther) {
  for (int shape = 0; shape < kGlassShapeCount; ++shape) {
    for (int anchor = 0; anchor < kCellCount; ++anchor) {
      if (!GlassFits(anchor, shape)) continue;
      SCOPED_TRACE(testing::Message() << "shape " << shape << " at " << anchor);
      const std::vector<int> covered = CoveredCells(anchor, shape);
      std::vector<Vec2> offsets;
      for (const int cell : covered) offsets.push_back(Offset(cell, anchor));

      const std::vector<Outline> panes = PanesAround(offsets);
      // A shape may fall into several panes only where it wraps.
      EXPECT_TRUE(panes.size() == 1 || GlassWraps(anchor, shape));
      for (int cell = 0; cell < kCellCount; ++cell) {
        float distance = 100;
        for (const Outline& pane : panes)
          distance = std::min(distance, Outlines::Distance(pane, Offset(cell, anchor)));
        // Distance is negative inside an outline, so a covered cell has its sign turned: it must
        // lie at least a radius deep, as the others must lie a radius away.
        EXPECT_GE(std::ranges::count(covered, cell) ? -distance : distance, kCoinRadius) << "cell " << cell;
      }
    }
  }
}

}  // namespace
}  // namespace tuppence

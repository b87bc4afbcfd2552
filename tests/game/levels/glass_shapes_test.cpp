/*
 * Checks which cells a glass shape covers from its anchor, and that its outline is the same at
 * each place where it fits without wrapping.
 */
#include "game/levels/glass_shapes.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "game/levels/board_geometry.h"

namespace tuppence {
namespace {

using testing::ElementsAre;

TEST(GlassShapes, CoverCellsCountedFromTheAnchor) {
  EXPECT_THAT(CoveredCells(1, 0), ElementsAre(1, 6));
  // Shape 45 reaches from two cells before its anchor to three after it. On cell 0 it would begin
  // at -2, so it does not fit there.
  EXPECT_THAT(CoveredCells(5, 45), ElementsAre(3, 5, 6, 8));
  EXPECT_THAT(CoveredCells(10, 2), ElementsAre(10, 15));
  EXPECT_FALSE(GlassFits(10, 2));
  EXPECT_FALSE(GlassFits(0, 45));
  EXPECT_TRUE(GlassFits(2, 3));
  EXPECT_TRUE(GlassWraps(2, 3));
}

TEST(GlassShapes, LookTheSameWhereverTheyDoNotWrap) {
  for (int shape = 0; shape < kGlassShapeCount; ++shape) {
    std::set<std::set<std::pair<int, int>>> outlines;
    for (int anchor = 0; anchor < kCellCount; ++anchor) {
      if (!GlassFits(anchor, shape) || GlassWraps(anchor, shape)) continue;
      std::set<std::pair<int, int>> outline;
      for (const int cell : CoveredCells(anchor, shape)) {
        // Offsets from the anchor make equal outlines collapse into one entry. A size of 1 also
        // rules out a shape with no such place, which would give 0.
        outline.emplace(ColumnOf(cell) - ColumnOf(anchor), RowOf(cell) - RowOf(anchor));
      }
      outlines.insert(outline);
    }
    EXPECT_EQ(outlines.size(), 1) << "shape " << shape;
  }
}

}  // namespace
}  // namespace tuppence

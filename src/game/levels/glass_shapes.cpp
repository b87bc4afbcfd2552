/*
 * Works out which board cells a glass panel covers, by adding its shape's offsets to the anchor's
 * cell number. CoveredCells drops the numbers that are not on the board; GlassFits notices such a
 * loss by counting, and GlassWraps looks at columns alone. A panel can therefore fit and still
 * wrap.
 */
#include "game/levels/glass_shapes.h"

#include <algorithm>
#include <array>

#include "game/levels/board_geometry.h"

namespace tuppence {
namespace {

struct GlassShape {
  int reach;                 // columns from the anchor to the shape's far side; negative to the left
  std::vector<int> offsets;  // added to the anchor's number: 1 is right, 5 down, 2 and 3 the lower diagonals
};

// A panel's shape number is the index into this table, so moving an entry would change existing
// levels.
const std::array<GlassShape, kGlassShapeCount> kShapes{{
    // Columns, from 0
    {0, {5}},
    {0, {5, 10}},
    {0, {5, 10, 15}},
    // Rows, from 3
    {2, {1}},
    {4, {1, 2}},
    // Diagonals, from 5
    {1, {3}},
    {2, {3, 6}},
    {3, {3, 6, 9}},
    {4, {3, 6, 9, 12}},
    {-1, {2}},
    {-2, {2, 4}},
    {-3, {2, 4, 6}},
    {-4, {2, 4, 6, 8}},
    // Rectangles, from 13
    {2, {1, 3, 5, 6}},
    {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {4, {1, 2, 3, 4, 5, 6, 7}},
    {2, {1, 3, 5, 6, 8, 10, 11}},
    {2, {1, 3, 5, 6, 8, 10, 11, 13, 15, 16}},
    // Triangles, from 19
    {1, {3, 5}},
    {-1, {2, 5}},
    {2, {1, 3}},
    {2, {-2, 1}},
    {2, {3, 5, 6, 8, 10}},
    {-2, {2, 4, 5, 7, 10}},
    {4, {1, 2, 3, 4, 6}},
    {4, {-4, -2, -1, 1, 2}},
    // Right triangles, from 27
    {2, {1, 3, 6}},
    {-2, {-1, 2, 4}},
    {2, {-4, -2, 1}},
    {-2, {-6, -3, -1}},
    {4, {1, 2, 3, 4, 6, 7, 9, 12}},
    {-4, {-2, -1, 1, 2, 3, 4, 6, 8}},
    // Trapezia, from 33
    {1, {3, 5, 8, 10}},
    {-1, {2, 5, 7, 10}},
    {1, {3, 5, 8, 10, 13, 15}},
    {-1, {2, 5, 7, 10, 12, 15}},
    {2, {3, 5, 6, 8, 10, 11, 13, 15}},
    {-2, {2, 4, 5, 7, 9, 10, 12, 15}},
    {3, {1, 3, 4, 5, 6}},
    {-3, {-1, 1, 2, 4, 5}},
    {4, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {-4, {-1, 1, 2, 3, 4, 5, 6, 7, 9, 10}},
    {4, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {-4, {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}},
    // The diamond, from 45
    {2, {-2, 1, 3}},
}};

bool IsShape(int shape) { return shape >= 0 && shape < kGlassShapeCount; }
bool IsCell(int cell) { return cell >= 0 && cell < kCellCount; }

}  // namespace

std::vector<int> CoveredCells(int anchor, int shape) {
  if (!IsCell(anchor)) return {};
  std::vector<int> cells{anchor};
  if (!IsShape(shape)) return cells;
  // The numbers are added without regard to the sides: shape 3 on cell 2, at the right edge,
  // covers cells 2 and 3, and 3 lies in the row below.
  for (const int offset : kShapes[shape].offsets) {
    if (IsCell(anchor + offset)) cells.push_back(anchor + offset);
  }
  // Some offsets are negative, so the anchor need not be the lowest cell.
  std::ranges::sort(cells);
  return cells;
}

bool GlassFits(int anchor, int shape) {
  // Shape 0 on cell 14 wants cell 19, gets only the anchor, and 1 is not 2. IsShape must come
  // first, as it guards the index.
  return IsShape(shape) && CoveredCells(anchor, shape).size() == kShapes[shape].offsets.size() + 1;
}

bool GlassWraps(int anchor, int shape) {
  if (!IsShape(shape)) return false;
  // The anchor lies on one side of its shape, so testing the opposite side is enough. Shape 3 on
  // cell 2 reaches column 4 + 2 = 6, which is past 4.
  const int farColumn = ColumnOf(anchor) + kShapes[shape].reach;
  return farColumn < 0 || farColumn >= kColumnCount;
}

}  // namespace tuppence

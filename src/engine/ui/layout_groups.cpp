/*
 * Sizes the canvases to the screen, then lets each active group place its children, pass after
 * pass, until nothing moves. Arrange collects the children and calls the group's Place, which may
 * first resize the group through FitContent and then hands each child its slot through Put. Both
 * record changes in `moved_`, which tells UpdateLayout whether another pass is needed.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace tuppence {
namespace {

// Groups within groups change each other's sizes, so the step repeats until all is still.
constexpr int kMaxPasses = 6;

// One list is reused by every group, so Place must not call Arrange: that would refill the list it
// is walking.
struct Scratch {
  std::vector<RectTransform*> children;
};

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void UpdateLayout() {
  Canvas::ForEach([](Canvas& canvas) { canvas.FitScreen(); });
  bool moved = true;
  for (int pass = 0; moved && pass < kMaxPasses; ++pass) {
    moved = false;
    // `|=` does not short-circuit, so a group is arranged even when an earlier one has moved.
    LayoutGroup::ForEach([&](LayoutGroup& group) { moved |= group.isActive() && group.Arrange(); });
  }
}

bool LayoutGroup::Arrange() {
  std::vector<RectTransform*>& children = Global<Scratch>().children;
  children.clear();
  for (const SceneObject* child : object().children()) {
    if (!child->activeSelf() || child->isDoomed()) continue;
    if (auto* rect = child->Get<RectTransform>()) children.push_back(rect);
  }
  moved_ = false;
  Place(children);
  return moved_;
}

Vec2 LayoutGroup::room() const {
  const auto* own = object().Get<RectTransform>();
  return (own ? own->size() : Vec2(0)) - paddingSize();
}

// The alignment has y up while positions count down, hence the flip. Something 40 by 20 in a room
// of 100 by 60, aligned to (0.5, 1), starts at (30, 0).
Vec2 LayoutGroup::AlignedStart(Vec2 size) const {
  return (room() - size) * Vec2(childAlignment.x, 1 - childAlignment.y);
}

void LayoutGroup::FitContent(Axis axis, float length) {
  if (!fitsContent) return;
  RectTransform& own = RectTransform::Of(object());
  const int along = static_cast<int>(axis);
  Vec2 size = own.sizeDelta();
  size[along] = std::max(length, 0.f) + paddingSize()[along];
  moved_ |= size != own.sizeDelta();
  own.SetSizeDelta(size);
}

void LayoutGroup::Put(RectTransform& child, Vec2 position, Vec2 size) {
  moved_ |= child.TakeSlot({padding.left + position.x, -(padding.top + position.y)}, size);
}

void LinearLayoutGroup::Place(Children children) {
  const int along = static_cast<int>(axis_);
  // Starts one gap short, as n children have n - 1 gaps: sizes 30 and 50 with spacing 10 make 90.
  // With no children it stays at -spacing, which FitContent raises to 0.
  float length = -spacing;
  for (const RectTransform* child : children) length += child->size()[along] + spacing;
  // Must come before AlignedStart, which reads the group's size.
  FitContent(axis_, length);

  float next = AlignedStart(Vec2(length))[along];
  for (RectTransform* child : children) {
    Vec2 size = child->size();
    if (stretchesChildren) size[1 - along] = room()[1 - along];
    Vec2 position = AlignedStart(size);
    position[along] = next;
    Put(*child, position, size);
    next += size[along] + spacing;
  }
}

int GridLayoutGroup::CellsPerLine(int count) const {
  if (constraint == Constraint::Flexible) {
    const int along = static_cast<int>(startAxis);
    // The last cell needs no gap after it, so one is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110, or 3. The small extra keeps rounding from losing a cell that
    // just fits.
    const float fitting = (room() + spacing + 1e-3f)[along] / std::max((cellSize + spacing)[along], 1e-3f);
    return static_cast<int>(fitting);
  }
  const int fixed = std::max(constraintCount, 1);
  // Fixed columns set the length of a row, but only the number of lines when lines are columns: 7
  // children in 3 columns then run 3 to a line.
  const bool fixesLineLength =
      (constraint == Constraint::FixedColumnCount) == (startAxis == Axis::Horizontal);
  return fixesLineLength ? fixed : DivideRoundingUp(count, fixed);
}

void GridLayoutGroup::Place(Children children) {
  const int count = static_cast<int>(children.size());
  const int along = static_cast<int>(startAxis);
  const int across = 1 - along;
  // At least 1, as the divisions below need, even with no children or no room.
  const int perLine = std::max(std::min(CellsPerLine(count), count), 1);
  Vec2i cells;
  cells[along] = perLine;
  cells[across] = DivideRoundingUp(count, perLine);
  FitContent(static_cast<Axis>(across), Extent(cells)[across]);

  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  Vec2 start{0};
  for (int i = 0; i < count; ++i) {
    Vec2i cell;
    cell[along] = i % perLine;
    cell[across] = i / perLine;
    if (cell[along] == 0) {
      // With 7 children at 3 to a line, the last line counts as 1 cell long, both for its start
      // and for the mirroring below.
      if (alignsLastLine()) cells[along] = std::min(perLine, count - i);
      start = AlignedStart(Extent(cells));
    }
    if (fromRight) cell.x = cells.x - 1 - cell.x;
    if (fromBottom) cell.y = cells.y - 1 - cell.y;
    Put(*children[i], start + Vec2(cell) * (cellSize + spacing), cellSize);
  }
}

}  // namespace tuppence

#pragma once

#include <span>

#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Places the active children that have a RectTransform, in the frame's layout step. It works anywhere in the
// scene, with or without a canvas; an object without a rectangle of its own counts as a point.
class LayoutGroup : public Component, public Tracked<LayoutGroup> {
 public:
  // Returns whether anything moved.
  bool Arrange();

  Padding padding;
  Vec2 childAlignment = Anchor::kCenter;
  bool fitsContent = false;  // the group's own rectangle grows and shrinks with its children

 protected:
  using Children = std::span<RectTransform* const>;

  // Positions here count right and down from the top left corner of the room inside the padding.
  virtual void Place(Children children) = 0;
  Vec2 room() const;
  // Where something of that size starts when it is aligned in the room.
  Vec2 AlignedStart(Vec2 size) const;
  void FitContent(Axis axis, float length);
  void Put(RectTransform& child, Vec2 position, Vec2 size);

 private:
  Vec2 paddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

  bool moved_ = false;
};

// Children one after another, each at its own size.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(Axis axis, float spacing) : spacing(spacing), axis_(axis) {}

  float spacing;
  bool stretchesChildren = false;  // across the line, to the whole room

 private:
  void Place(Children children) override;

  Axis axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  explicit HorizontalLayoutGroup(float spacing = 0) : LinearLayoutGroup(Axis::Horizontal, spacing) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  explicit VerticalLayoutGroup(float spacing = 0) : LinearLayoutGroup(Axis::Vertical, spacing) {}
};

// Children in lines of equal cells; as it comes, in one centred row.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::FixedRowCount;
  int constraintCount = 1;

 protected:
  // Whether a short last line is aligned by its own length, rather than starting where the others do.
  virtual bool alignsLastLine() const { return false; }

 private:
  void Place(Children children) override;
  int CellsPerLine(int count) const;
  Vec2 Extent(Vec2i cells) const { return Vec2(cells) * (cellSize + spacing) - spacing; }
};

}  // namespace tuppence

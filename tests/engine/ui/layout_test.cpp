/*
 * Places rectangles by anchors, cameras and layout groups and compares their centres and sizes
 * with figures worked out by hand. Canvas coordinates have their origin in the middle of the
 * screen with y upwards, so edges lie at half the width and height. Tests either run a frame,
 * which also carries out destruction, or call UpdateLayout when only the layout matters.
 */
#include "engine/ui/layout_groups.h"
#include "support/interface_test.h"

namespace tuppence {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
  auto& bar = AddPiece(root, "Bar", {-80, 100}, {0, -20});
  bar.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
  auto& gear = AddPiece(bar.object(), "Gear", Vec2(50), {-30, 0}).SetAnchor(Anchor::kRight);
  // The bar is 80 narrower than the canvas, so its right edge is at 540 - 40 = 500 and the gear at
  // 470. Its top is 20 below 960, and half its height further down is 890.
  EXPECT_THAT(gear.object().position(), IsAt(470, 890));

  Resize({1080, 2340});
  EXPECT_THAT(gear.object().position(), IsAt(470, 1100));
  Resize({1920, 960});
  // The wide screen is shown at half scale: the canvas measures 3840 by 1920, and x is 1920 - 40 -
  // 30 = 1850. On the screen that is 1850 / 2 + 960 = 1885.
  EXPECT_THAT(gear.object().position(), IsAt(1850, 890));
  EXPECT_THAT(canvas.CanvasToScreen(gear.object().position()), IsAt(1885, 925));
}

TEST_F(LayoutTest, MovingOrReparentingTheObjectChangesItsAnchoredPosition) {
  auto& piece = AddPiece(root, "Piece", Vec2(10)).SetAnchor(Anchor::kTop);
  piece.object().SetPosition({100, 900, 0});
  // Measured from the anchor at the top edge: 900 - 960 = -60.
  EXPECT_THAT(piece.anchoredPosition(), IsAt(100, -60));

  piece.object().SetParent(&AddPiece(root, "Panel", Vec2(200), {100, 0}).object());
  RunFrames(1);
  EXPECT_THAT(piece.object().position(), IsAt(100, 900));
  // The world position stays, but the anchor is now the top of the panel, at (100, 100).
  EXPECT_THAT(piece.anchoredPosition(), IsAt(0, 800));
}

TEST_F(LayoutTest, TheInterfaceCameraSeesWhatACanvasSeesWithoutIt) {
  for (const Vec2i size : {Vec2i(1080, 2340), Vec2i(1600, 900)}) {
    canvas.camera = nullptr;
    Resize(size);
    // The pixel found without a camera is the measure for the one found with it, on a tall and on
    // a wide screen.
    const Vec2 direct = canvas.CanvasToScreen({300, -700});
    canvas.camera = AddInterfaceCamera(SceneObject::Create("Camera"));
    EXPECT_THAT(canvas.CanvasToScreen({300, -700}), IsAt(direct.x, direct.y));
  }
}

TEST_F(LayoutTest, AGridOutsideAnyCanvasIsOneCentredRowThatClosesUpAtOnce) {
  SceneObject& row = SceneObject::Create("Row");
  auto& grid = row.Add<GridLayoutGroup>();
  grid.cellSize = Vec2(1);
  grid.spacing = Vec2(0.5f);
  for (int i = 0; i < 4; ++i) AddPiece(row, "Cell", Vec2(1));
  SceneObject& first = *row.children()[0];
  RunFrames(1);
  // Four cells and three gaps make 4 + 1.5 = 5.5. The first centre is half a cell in from the left
  // end: -2.75 + 0.5.
  EXPECT_THAT(first.position(), IsAt(-2.25f, 0));

  row.children()[1]->SetActive(false);
  Destroy(*row.children()[2]);
  RunFrames(1);
  // The hidden and the destroyed cell both give up their place, which leaves a row of 2.5: -1.25 +
  // 0.5 = -0.75.
  EXPECT_THAT(first.position(), IsAt(-0.75f, 0));

  first.SetLocalPosition({5, 5, 0});
  RunFrames(1);
  EXPECT_THAT(first.position(), IsAt(5, 5)) << "a layout that has not changed leaves a dragged child alone";
}

TEST_F(LayoutTest, GridsFollowTheirConstraintCornerAndAxis) {
  using enum GridLayoutGroup::Constraint;
  using enum GridLayoutGroup::Corner;
  // Five cells leave the last line unfilled, so the place of the fifth tells constraint, corner
  // and axis apart. In the first case three columns of 100 fit into 350; the fifth cell is the
  // middle one of the second row, and the block of 300 by 200 is centred, which gives (0, -50).
  const struct {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    Axis axis;
    Vec2 lastOfFive;
  } cases[] = {
      {Flexible, UpperLeft, Axis::Horizontal, {0, -50}},
      {FixedColumnCount, UpperLeft, Axis::Horizontal, {-50, -100}},
      {FixedColumnCount, LowerRight, Axis::Horizontal, {50, 100}},
      {FixedColumnCount, UpperLeft, Axis::Vertical, {50, 0}},
      {FixedRowCount, UpperLeft, Axis::Vertical, {100, 50}},
  };
  auto& grid = AddPiece<GridLayoutGroup>(root, "Grid", {350, 600});
  grid.constraintCount = 2;
  for (int i = 0; i < 5; ++i) AddPiece(grid.object(), "Cell", Vec2(1));
  for (const auto& [constraint, corner, axis, last] : cases) {
    grid.constraint = constraint;
    grid.startCorner = corner;
    grid.startAxis = axis;
    UpdateLayout();
    EXPECT_THAT(grid.object().children().back()->position(), IsAt(last.x, last.y));
  }
}

TEST_F(LayoutTest, GroupsWithinGroupsSettleInOneStep) {
  auto& outer = AddPiece<VerticalLayoutGroup>(root, "Outer", Vec2(400), {}, 10.f);
  auto& inner = AddPiece<VerticalLayoutGroup>(outer.object(), "Inner", Vec2(1), {}, 20.f);
  auto& footer = AddPiece(outer.object(), "Footer", Vec2(50));
  AddPiece(inner.object(), "A", Vec2(100));
  AddPiece(inner.object(), "B", Vec2(100));
  outer.fitsContent = inner.fitsContent = outer.stretchesChildren = true;
  outer.padding = {.left = 40, .top = 20};

  UpdateLayout();
  // Inner needs 100 + 20 + 100 = 220, and Outer 20 + 220 + 10 + 50 = 300. One step is enough only
  // if Inner is measured before Outer uses its height.
  EXPECT_THAT(RectTransform::Of(outer.object()).size(), IsAt(400, 300));
  EXPECT_THAT(footer.size(), IsAt(360, 50));
  // Down from the top at 150: 20 of padding, 220 of Inner, 10 of spacing and half the footer give
  // -125. The left padding moves the centre to x = 20.
  EXPECT_THAT(footer.object().position(), IsAt(20, -125));
}

}  // namespace
}  // namespace tuppence

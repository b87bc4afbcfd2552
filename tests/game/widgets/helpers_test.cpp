/*
 * Checks small layout and animation components by the positions, sizes and scales they produce.
 * Each test builds its pieces under the root, or as scene objects, then runs frames or calls the
 * component directly. Layout results are exact sums, while animations are sampled at chosen
 * moments.
 */
#include "engine/core/time.h"
#include "game/widgets/flourishes.h"
#include "game/widgets/layouts.h"
#include "game/widgets/radial_progress.h"
#include "support/interface_test.h"

namespace tuppence {
namespace {

using HelpersTest = InterfaceTest;

TEST_F(HelpersTest, SafeAreaKeepsClearOfNotches) {
  auto& safe = AddPiece<SafeAreaRectangle>(root, "Safe", Vec2(10), Vec2(30));
  const RectTransform& rect = RectTransform::Of(safe.object());
  RunFrames(1);
  EXPECT_THAT(rect.size(), IsAt(1080, 1920));

  Global<Screen>().insetMin = {10, 20};
  Global<Screen>().insetMax = {0, 60};
  safe.SetSafeArea();
  // Each inset counts twice in these units: 1080 - 2 * (10 + 0) = 1060 and 1920 - 2 * (20 + 60) =
  // 1760. The centre moves by the difference of opposite insets, 10 - 0 and 20 - 60.
  EXPECT_THAT(rect.size(), IsAt(1060, 1760));
  EXPECT_THAT(safe.object().position(), IsAt(10, -40));
}

TEST_F(HelpersTest, CameraIsCentredAndSizedOnTheLevel) {
  auto& camera = SceneObject::Create("Camera").SetPosition({0, 3, -5}).Add<Camera>();
  SceneObject& level = SceneObject::Create("Level").SetPosition({2, 9, 0});
  auto& fit = level.Add<FitCameraOnLevel>();
  fit.boundCollider = level.Add<Collider>(Collider::Shape::Box, Vec3(8, 4, 1));
  fit.expandValue = 1;
  RunFrames(1);
  // Only x follows the level; the camera keeps its own height and depth. The size equals the box's
  // width of 8 plus expandValue.
  EXPECT_EQ(camera.object().position(), Vec3(2, 3, -5));
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
}

TEST_F(HelpersTest, CentredGridCentresAShortLastRowOnly) {
  auto& grid = AddPiece<GridLayoutGroupCentered>(root, "Grid", Vec2(600));
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  const auto& cells = grid.object().children();
  for (int i = 0; i < 3; ++i) AddPiece(grid.object(), "Cell", Vec2(1));
  // The x of the fourth cell as the last row grows to one, two and three cells, 100 apart: a full
  // row starts at -100, where the first row must stay throughout.
  for (const float x : {0, -50, -100}) {
    AddPiece(grid.object(), "Cell", Vec2(1));
    RunFrames(1);
    EXPECT_THAT(cells[0]->position(), IsAt(-100, 50));
    EXPECT_THAT(cells[3]->position(), IsAt(x, -50));
  }
}

TEST_F(HelpersTest, AdjustedListCountsActiveHeightsButEveryGap) {
  auto& list = AddPiece<AdjustingVerticalLayoutGroup>(root, "List", {700, 1});
  list.rectTransform = RectTransform::Of(list.object());
  list.verticalLayoutGroup = list.object().Add<VerticalLayoutGroup>(10.f);
  list.verticalLayoutGroup->padding = {.top = 3, .bottom = 4};
  for (const float height : {100, 200, 400}) AddPiece(list.object(), "Entry", {50, height});
  list.SetChildrenList();
  list.object().children()[1]->SetActive(false);
  list.AdjustLayout(1000);
  // 100 + 400 for the active entries, 2 * 10 for the gaps, 3 + 4 of padding and the 1000 passed in
  // make 1527. The hidden entry loses its height but not its gap.
  EXPECT_THAT(list.rectSize(), IsAt(700, 1527));
}

TEST_F(HelpersTest, ElementsAppearInTurn) {
  auto& animation = root.Add<UIAnimation>();
  for (int i = 0; i < 2; ++i) {
    animation.elements.emplace_back(AddPiece(root, "Element", Vec2(1)))->object().SetLocalScale(0);
  }
  // Long enough for the first element to have begun, but not the second.
  RunFor(0.35);
  EXPECT_GT(root.children()[0]->localScale().x, 0);
  EXPECT_EQ(root.children()[1]->localScale().x, 0);
  RunFor(0.7);
  EXPECT_FLOAT_EQ(root.children()[1]->localScale().x, 1);
}

TEST_F(HelpersTest, SparkleMovesOnlyWhileUnseenAndStaysInItsArea) {
  auto& sparkle = AddPiece<BundleParticleFX>(root, "Sparkle", Vec2(10));
  sparkle.areaBounds = AddPiece(root, "Area", {200, 20});
  const SceneObject& object = sparkle.object();
  int moves = 0;
  for (int frame = 0; frame < 1800; ++frame) {
    const Vec3 before = object.localPosition();
    RunFrames(1);
    ASSERT_LE(object.localScale().x, 2);
    // Only a frame that moved the sparkle is checked further: it must have no size then, or the
    // jump would be seen.
    if (object.localPosition() == before) continue;
    ++moves;
    EXPECT_EQ(object.localScale(), Vec3(0));
    EXPECT_TRUE(sparkle.areaBounds->rect().Contains(object.localPosition()));
  }
  // Guards against a sparkle that never moves, which would pass every check in the loop.
  EXPECT_GE(moves, 4);
}

TEST_F(HelpersTest, SpinnerFillsThenEmptiesForEverEvenWhenTimeStandsStill) {
  Time::SetScale(0);
  auto& spinner = root.Add<RadialProgressCircleWidget>();
  const Image& arc = *(spinner.circleFillImage = AddPiece<Image>(root, "Arc", Vec2(100)));
  spinner.leftFillHandler = AddPiece(root, "Left", Vec2(100));
  spinner.rightFillHandler = AddPiece(root, "Right", Vec2(100));
  // A cycle takes two seconds, one to fill and one to empty. Samples fall a quarter into each
  // half, so the fill is 0.25 and then 1 - 0.25 = 0.75, and the handler has turned a quarter back
  // from 360 to 270 degrees. Each round ends where it began.
  RunFor(0.25);
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(arc.fillClockwise);
    EXPECT_NEAR(arc.fillAmount, 0.25, 0.02);
    EXPECT_NEAR(EulerAngles(spinner.leftFillHandler->object().rotation()).z, 270, 7);
    RunFor(1);
    EXPECT_FALSE(arc.fillClockwise);
    EXPECT_NEAR(arc.fillAmount, 0.75, 0.02);
    EXPECT_NEAR(EulerAngles(spinner.rightFillHandler->object().rotation()).z, 270, 7);
    RunFor(1);
  }
}

}  // namespace
}  // namespace tuppence

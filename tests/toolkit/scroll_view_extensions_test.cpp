/*
 * Checks where SnapTo leaves the content of a scroll view, both at once and gliding. A view of 400
 * over content of 1000 leaves 600 to scroll. The steps share one scroller, so each starts from
 * where the step before left the content.
 */
#include "toolkit/extensions/scroll_view_extensions.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tuppence {
namespace {

using ScrollViewExtensionsTest = EngineTest;

TEST_F(ScrollViewExtensionsTest, SnapsARowToTheTopAsFarAsTheContentReaches) {
  // The scale of 2 shows that distances are taken in the content's own units, not in scaled ones.
  SceneObject& view = SceneObject::Create("View").SetLocalScale(2);
  view.Add<RectTransform>(Vec2(300, 400));
  auto& scroller = view.Add<ScrollView>();
  auto& content = view.AddChild("Content").Add<RectTransform>(Vec2(300, 1000));
  content.SetAnchor(Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetAnchoredPosition({0, 0});
  scroller.content = content;
  const auto addRow = [&content](float depth) -> RectTransform& {
    auto& row = content.object().AddChild("Row").Add<RectTransform>();
    return row.SetAnchor(Anchor::kTop).SetAnchoredPosition({0, -depth});
  };

  // 350 less the 50 of the offset is 300, and the 70 across leaves x at 0.
  ScrollViewExtensions::SnapTo(scroller, addRow(350), {70, -50}, false);
  EXPECT_EQ(content.anchoredPosition(), Vec2(0, 300));

  // With game time stopped, the glide has to advance on unscaled time.
  Time::SetScale(0);
  ScrollViewExtensions::SnapTo(scroller, addRow(950), {0, 0}, true);
  RunFor(0.2);
  // A row at 950 is out of reach, so the glide goes from 300 to 600, and 562.5 is seven eighths of
  // the way.
  EXPECT_NEAR(scroller.offset(), 562.5f, 10);
  RunFor(0.3);
  EXPECT_EQ(content.anchoredPosition(), Vec2(0, 600));

  ScrollViewExtensions::SnapTo(scroller, addRow(0), {0, 0}, true);
  ScrollViewExtensions::SnapTo(scroller, addRow(200), {0, 0}, false);
  RunFor(0.5);
  EXPECT_EQ(content.anchoredPosition(), Vec2(0, 200)) << "a snap ends the one before it";
}

}  // namespace
}  // namespace tuppence

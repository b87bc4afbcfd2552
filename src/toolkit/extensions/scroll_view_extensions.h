#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace tuppence::ScrollViewExtensions {

// Scrolls the child to `offset` from the content's anchor, or as near as the content's length allows.
void SnapTo(ScrollView& scroller, const RectTransform& child, Vec2 offset, bool tween);

}  // namespace tuppence::ScrollViewExtensions

/*
 * Turns the screen's safe area into the rectangle's anchors, at start or on request.
 */
#include "game/widgets/safe_area_rectangle.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

void SafeAreaRectangle::Start() {
  if (!canvas) canvas = object().GetInParent<Canvas>();
  if (setSafeAreaOnStart) SetSafeArea();
}

void SafeAreaRectangle::SetSafeArea() {
  auto* rect = object().Get<RectTransform>();
  if (!rect || !canvas) return;
  const Rect safeArea = Global<Screen>().safeArea();
  const Vec2 pixels = canvas->pixelSize();
  // Anchors are fractions of the canvas: y from 100 to 1900 out of 2000 pixels gives 0.05 and
  // 0.95.
  rect->SetAnchors(safeArea.min / pixels, safeArea.max / pixels)
      .SetSizeDelta(Vec2(0))
      .SetAnchoredPosition(Vec2(0));
}

}  // namespace tuppence

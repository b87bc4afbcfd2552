/*
 * Fits rectangles and a camera to what they hold or to the screen. The safe area and the camera
 * are fitted at Start and again when their methods are called. The list has no Start of its own:
 * its owner calls SetChildrenList and then AdjustLayout.
 */
#include "game/widgets/layouts.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

void AdjustingVerticalLayoutGroup::SetChildrenList() {
  children_.clear();
  for (const SceneObject* child : object().children()) {
    if (auto* rect = child->Get<RectTransform>()) children_.emplace_back(rect);
  }
}

void AdjustingVerticalLayoutGroup::AdjustLayout(float extraHeight) {
  // A hidden entry keeps its gap.
  const float gaps = static_cast<float>(object().children().size()) - 1;
  // Three entries 100 high, with spacing 10, padding 5 and 5 and 20 extra, give 20 + 20 + 10 + 300
  // = 350. Hiding one leaves 250.
  float height = extraHeight + verticalLayoutGroup->spacing * gaps + padding().top + padding().bottom;
  for (const Handle<RectTransform> child : children_) {
    if (child && child->object().activeSelf()) height += child->size().y;
  }
  rectTransform->SetSizeDelta({rectSize().x, height});
}

void SafeAreaRectangle::Start() {
  if (!canvas) canvas = object().GetInParent<Canvas>();
  if (setSafeAreaOnStart) SetSafeArea();
}

void SafeAreaRectangle::SetSafeArea() {
  auto* rect = object().Get<RectTransform>();
  if (!rect || !canvas) return;
  const Rect safeArea = Global<Screen>().safeArea();
  const Vec2 pixels = canvas->pixelSize();
  // Anchors are fractions of the parent: a safe area from y 100 to 1900 on a canvas 2000 pixels
  // high gives 0.05 and 0.95. With size delta and position at zero, the rectangle lies exactly on
  // its anchors.
  rect->SetAnchors(safeArea.min / pixels, safeArea.max / pixels)
      .SetSizeDelta(Vec2(0))
      .SetAnchoredPosition(Vec2(0));
}

void FitCameraOnLevel::FitSize() {
  if (!cam) cam = Camera::main;
  const Bounds bounds = boundCollider->bounds();
  const Vec3 size = bounds.size() + expandValue;

  Vec3 position = cam->object().position();
  position.x = bounds.center().x;
  cam->object().SetPosition(position);

  const float aspect = Global<Screen>().aspect();
  cam->orthographicSize = std::max(size.x / aspect, size.y) * aspect;
}

}  // namespace tuppence

#include "toolkit/extensions/scroll_view_extensions.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_tweens.h"

namespace tuppence::ScrollViewExtensions {

void SnapTo(ScrollView& scroller, const RectTransform& child, Vec2 offset, bool tween) {
  constexpr float kDuration = 0.4f;

  UpdateLayout();
  RectTransform& content = *scroller.content;
  const auto inView = [&scroller](const RectTransform& rect) {
    return Vec2(scroller.object().InverseTransformPoint(rect.object().position()));
  };
  const Vec2 wanted = inView(content) - inView(child) + offset;
  const Vec2 excess = content.size() - scroller.rectTransform().size();
  const int axis = static_cast<int>(scroller.axis());
  Vec2 target = content.anchoredPosition();
  target[axis] = std::min(wanted[axis], excess[axis]);

  // Either would carry the content away from the target again.
  scroller.StopFling();
  Tweens::Kill(content);
  if (tween) {
    Tweens::AnchoredMove(content, target, kDuration).SetEase(Ease::OutCubic).SetUnscaled();
  } else {
    content.SetAnchoredPosition(target);
  }
}

}  // namespace tuppence::ScrollViewExtensions

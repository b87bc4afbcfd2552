/*
 * Builds interface tweens from two helpers, one writing straight into a field and the other going
 * through a getter and setter. Both hand Start a function that, when run, reads the starting value
 * and returns the step that blends from it to the target.
 */
#include "engine/ui/ui_tweens.h"

namespace tuppence::Tweens {
namespace {

float Between(float from, float to, float t) { return glm::mix(from, to, t); }
Color Between(Color from, Color to, float t) { return Mix(from, to, t); }

// `field` lies within `owner`, and so lives as long as the tween.
template <class T>
Tween Field(Object& owner, T& field, T to, float seconds) {
  return Start(owner, seconds, [&field, to]() -> Apply {
    // The start is captured when the outer function runs, not when the tween is requested, so a
    // change made in between is taken into account.
    return [&field, from = field, to](float t) { field = Between(from, to, t); };
  });
}

Tween Property(RectTransform& rect, Vec2 (RectTransform::*get)() const,
               RectTransform& (RectTransform::*set)(Vec2), Vec2 to, float seconds) {
  return Start(rect, seconds, [&rect, get, set, to]() -> Apply {
    return [&rect, set, from = (rect.*get)(), to](float t) { (rect.*set)(glm::mix(from, to, t)); };
  });
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}
Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Field(group, group.alpha, alpha, seconds);
}
Tween Tint(Graphic& graphic, Color color, float seconds) {
  // Writes the whole color, alpha included, whereas Fade writes alpha alone.
  return Field(graphic, graphic.color, color, seconds);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
  return Property(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, position,
                  seconds);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
  return Property(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace tuppence::Tweens

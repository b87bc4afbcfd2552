#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_element.h"

// Tweens of the interface. Their target is the component, not its object.
namespace tuppence::Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);

}  // namespace tuppence::Tweens

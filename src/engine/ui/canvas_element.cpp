/*
 * Alters the painter for an object and its descendants: groups fade it, small entrances mark it
 * and masks clip it.
 */
#include "engine/ui/canvas_element.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace tuppence {

// Nested groups multiply: 0.5 within 0.5 draws at 0.25.
void CanvasGroup::Prepare(Painter& painter) const { painter.alpha *= alpha; }

void Entrance::Prepare(Painter& painter) const {
  const Vec3 scale = object().localScale();
  if (std::max(scale.x, scale.y) < kEnteringScale) painter.entering = true;
}

void RectMask::Prepare(Painter& painter) const { painter.ClipTo(rectTransform().rect()); }

}  // namespace tuppence

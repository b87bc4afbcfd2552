#include "engine/ui/canvas_element.h"

#include "engine/ui/painter.h"

namespace tuppence {

void CanvasGroup::Prepare(Painter& painter) const { painter.alpha *= alpha; }

void RectMask::Prepare(Painter& painter) const { painter.ClipTo(rectTransform().rect()); }

}  // namespace tuppence

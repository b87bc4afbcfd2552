#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace tuppence {

struct TextStyle {
  float size = 48;  // of an em, unless the text must shrink to fit its rectangle
  Vec2 alignment = Anchor::kCenter;
  bool wraps = false;
  bool richText = true;
  float outline = 0.11f;  // its width in ems; 0 for none
  float drop = 0;         // how far the outline reaches further below, in ems
  Color outlineColor = Rgb(0x1C2050);

  bool operator==(const TextStyle&) const = default;
};

}  // namespace tuppence

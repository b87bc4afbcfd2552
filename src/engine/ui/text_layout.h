#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text_markup.h"
#include "engine/ui/text_style.h"

namespace tuppence {

// Bold letters are this many ems fatter all round.
inline constexpr float kBoldGrowth = 0.012f;

struct TextLayout {
  struct Placed {
    Letter letter;
    Vec2 pen;  // on the baseline
  };

  std::vector<Placed> letters;
  float size = 0;  // of an em, after shrinking
  Vec2 end{0};     // the pen after the last letter
};

// Breaks the text into lines and aligns them in `area`, at the largest size up to the style's that fits.
// It reuses the room of the old layout, so that a ticking clock allocates nothing.
void LayOutText(std::string_view text, const TextStyle& style, Rect area, TextLayout& layout);

}  // namespace tuppence

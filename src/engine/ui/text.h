#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas_element.h"
#include "engine/ui/text_layout.h"

namespace tuppence {

// Outlined text in its object's rectangle, with <b> and <color=#RRGGBB> tags. It shrinks rather than spill
// over. Nothing is measured until it is drawn, so a run without a screen never opens the font.
class Text final : public Graphic {
 public:
  explicit Text(std::string_view text = {}, TextStyle style = {}) : style(style), text_(text) {}

  void Draw(Painter& painter) const override;

  const std::string& text() const { return text_; }
  // Costs next to nothing when the text is the same.
  void SetText(std::string_view text);

  const TextLayout& layout() const;

  TextStyle style;

 private:
  std::string text_;
  mutable TextLayout layout_;
  mutable std::optional<std::pair<TextStyle, Rect>> laidOutFor_;
};

}  // namespace tuppence

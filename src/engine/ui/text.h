#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tuppence {

// Outlined text in its object's rectangle, with <b> and <color=#RRGGBB> tags.
class Text : public Component {
 public:
  const std::string& text() const;
  void SetText(std::string_view text);
};

}  // namespace tuppence

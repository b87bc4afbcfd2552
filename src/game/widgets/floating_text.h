#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace tuppence {

// A few words that drift up and vanish.
class FloatingText final : public Component {
 public:
  void Update() override;
  void InitText(std::string_view text);

  Handle<Text> floatingText;
  Handle<RectTransform> rect;
  Vec2 speed{0, 2};  // each frame
};

}  // namespace tuppence

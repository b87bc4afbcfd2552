#pragma once

#include "engine/ui/text.h"

namespace tuppence {

// Says what a press would do and what lies under the pointer, and draws the link that is being dragged.
class PointerGuide final : public Component {
 public:
  // The first picture of the editor is drawn before its first update, so the hint is written at once too.
  void Start() override { ShowHint(); }
  void LateUpdate() override;

  Handle<Text> toolText;
  Handle<Text> targetText;
  Handle<RectTransform> dragLine;  // its pivot is its left end

 private:
  void ShowHint() const;
  void ShowTarget() const;
  void ShowDragLine() const;
};

}  // namespace tuppence

#pragma once

#include <vector>

#include "engine/ui/layout_groups.h"

namespace tuppence {

// Makes a list as tall as its entries when asked to. Its layout group must not do so itself (fitsContent).
class AdjustingVerticalLayoutGroup final : public Component {
 public:
  const Padding& padding() const { return verticalLayoutGroup->padding; }
  Vec2 rectSize() const { return rectTransform->sizeDelta(); }

  void SetChildrenList();
  // Leaves `extraHeight` free below the entries.
  void AdjustLayout(float extraHeight);

  Handle<VerticalLayoutGroup> verticalLayoutGroup;
  Handle<RectTransform> rectTransform;

 private:
  std::vector<Handle<RectTransform>> children_;
};

}  // namespace tuppence

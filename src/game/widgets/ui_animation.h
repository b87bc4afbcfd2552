#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace tuppence {

// Grows its elements to full size one after another, from whatever scale they were built with.
class UIAnimation final : public Component {
 public:
  void Start() override { StartRoutine(Appear()); }

  std::vector<Handle<RectTransform>> elements;

 private:
  Routine Appear();
};

}  // namespace tuppence

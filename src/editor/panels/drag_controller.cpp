/*
 * Moves an entry with the pointer while its siblings give way, then drops it into its slot and has
 * ObjectivesEditor take over the sibling order.
 */
#include "editor/panels/drag_controller.h"

#include "editor/panels/objectives_editor.h"

namespace tuppence {
namespace {

constexpr float kSwapDistance = 11;

}  // namespace

// A quick pointer passes several neighbours in one frame, and the entry changes places with each in turn.
void DragController::OnDrag(Vec2 point) {
  const float y = object().parent()->InverseTransformPoint({point, 0}).y;
  while (SwapIfReached(y, 1) || SwapIfReached(y, -1)) {
    // The layout must run before the next test, which reads the neighbours' new positions.
    UpdateLayout();
    currentPosition_ = object().localPosition();
  }
  object().SetLocalPosition({currentPosition_.x, y, currentPosition_.z});
}

bool DragController::SwapIfReached(float y, int step) {
  const auto& entries = object().parent()->children();
  const int place = object().siblingIndex() + step;
  if (place < 0 || place >= std::ssize(entries) || entries[place]->isDoomed()) return false;
  // Distance still missing to the neighbour, negative once past it. With the lower neighbour at
  // -40, y = -20 leaves 20 and nothing happens; y = -30 leaves 10 and they swap.
  const float wayToGo = (y - entries[place]->localPosition().y) * static_cast<float>(step);
  if (wayToGo >= kSwapDistance) return false;
  object().SetSiblingIndex(place);
  return true;
}

void DragController::OnRelease() {
  object().SetLocalPosition(currentPosition_);
  object().GetInParent<ObjectivesEditor>()->UpdateListOrder();
}

}  // namespace tuppence

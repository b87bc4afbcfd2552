/*
 * Greys controls that are shut off and decides whether a control may react.
 */
#include "engine/ui/control.h"

#include "engine/ui/painter.h"

namespace tuppence {

// Only ever adds grey, so an interactable control within a grey one stays grey.
void Control::Prepare(Painter& painter) const { painter.grey |= !interactable; }

bool Control::responds() const {
  if (!isActive() || !interactable || object().isDoomed()) return false;
  for (const SceneObject* holder = &object(); holder; holder = holder->parent()) {
    const auto* group = holder->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return true;
}

}  // namespace tuppence

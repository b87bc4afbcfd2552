/*
 * Sets a list's height in two steps: SetChildrenList remembers the children's rectangles, and
 * AdjustLayout adds up their heights. The first must run again when children are added, or their
 * heights are left out.
 */
#include "game/widgets/adjusting_vertical_layout_group.h"

#include "engine/scene/scene_object.h"

namespace tuppence {

void AdjustingVerticalLayoutGroup::SetChildrenList() {
  children_.clear();
  for (const SceneObject* child : object().children()) {
    if (auto* rect = child->Get<RectTransform>()) children_.emplace_back(rect);
  }
}

void AdjustingVerticalLayoutGroup::AdjustLayout(float extraHeight) {
  // A hidden entry keeps its gap.
  const float gaps = static_cast<float>(object().children().size()) - 1;
  float height = extraHeight + verticalLayoutGroup->spacing * gaps + padding().top + padding().bottom;
  for (const Handle<RectTransform> child : children_) {
    // The handle is tested first, as an entry may have been destroyed since the list was made.
    if (child && child->object().activeSelf()) height += child->size().y;
  }
  rectTransform->SetSizeDelta({rectSize().x, height});
}

}  // namespace tuppence

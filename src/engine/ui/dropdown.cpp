/*
 * Opens and places the list of options, and keeps the caption in step with the chosen value.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace tuppence {

void Dropdown::OnClick() {
  const Canvas& canvas = *object().GetInParent<Canvas>();
  list->Get<Canvas>()->sortingOrder = canvas.sortingOrder + 1;
  list->SetActive(true);
  // The panel's size is read below, so the newly shown list has to be laid out first.
  UpdateLayout();

  const float screenBottom = object().InverseTransformPoint({canvas.ScreenToCanvas(Vec2(0)), 0}).y;
  const Rect own = rectTransform().rect();
  // With the button's bottom at -40, the screen's at -500 and a panel 600 high, the top goes to
  // 100, over the button.
  const float top = std::max(own.min.y, screenBottom + listPanel->size().y);
  listPanel->SetPivot(Anchor::kTop)
      .SetSizeDelta({own.size().x, listPanel->size().y})
      .SetAnchoredPosition({0, top - own.center().y});
  Button::OnClick();
}

void Dropdown::SetValue(int value) {
  // The range is tested before the exchange, so a bad number leaves the value alone.
  if (value < 0 || value >= std::ssize(options_) || std::exchange(value_, value) == value) return;
  ShowChoice();
  ValueChanged.Raise(value);
}

void Dropdown::Choose(int value) {
  CloseList();
  SetValue(value);
}

void Dropdown::ShowChoice() const {
  if (options_.empty() || !captionText) return;
  captionText->SetText(options_[value_].label);
  if (captionImage) captionImage->sprite = options_[value_].sprite;
}

}  // namespace tuppence

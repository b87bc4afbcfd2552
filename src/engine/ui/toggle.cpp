/*
 * Each real change of state updates the looks before listeners hear of it; setting the same state
 * does nothing.
 */
#include "engine/ui/toggle.h"

namespace tuppence {

void Toggle::OnClick() {
  SetIsOn(!on_);
  Button::OnClick();
}

void Toggle::SetIsOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  Show();
  ValueChanged.Raise(on);
}

void Toggle::Show() const {
  if (onLook) onLook->SetActive(on_);
  if (offLook) offLook->SetActive(!on_);
}

}  // namespace tuppence

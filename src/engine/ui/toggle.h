#pragma once

#include "engine/ui/button.h"

namespace tuppence {

// A button that a click switches on and off.
class Toggle final : public Button {
 public:
  void Awake() override { Show(); }
  void OnClick() override;

  bool isOn() const { return on_; }
  void SetIsOn(bool on);

  Event<bool> ValueChanged;
  Handle<SceneObject> onLook;  // optional: each is active in its state only
  Handle<SceneObject> offLook;

 private:
  void Show() const;

  bool on_ = false;
};

}  // namespace tuppence

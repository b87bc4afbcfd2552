#pragma once

#include <functional>

#include "engine/tween/curve.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tuppence::mosk {

// The yes-or-no question about tracking. It moves in real time, since the game stands still behind it. Its
// template may leave it inactive until Open.
class PrePermissionPopup : public Component {
 public:
  using Action = std::function<void()>;

  Handle<SceneObject> animParent;
  Handle<Button> noButton;
  Handle<Button> yesButton;
  // Scale over time from 0 to 1.
  AnimationCurve openAnim;
  AnimationCurve closeAnim;
  Handle<Text> text;  // optional

  void Open(float duration, Action noAction, Action yesAction);
  // Shrinks, calls back, and destroys the popup.
  void Close(Action closeCallback);

  void OnEnable() override { animParent->SetLocalScale(0); }

 private:
  Routine PlayAnim(float duration, AnimationCurve curve, Action callback);
  void ShowRemoteText();
  void AcceptAnswers();
  void SetButtonsInteractable(bool interactable);

  Action noAction_;
  Action yesAction_;
  float animDuration_ = 0;
};

}  // namespace tuppence::mosk

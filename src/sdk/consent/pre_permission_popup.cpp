/*
 * Runs the popup from its opening to its destruction. Open stores both answers and plays the
 * opening curve, and the buttons are subscribed and enabled only when that curve has ended. A
 * click hands one stored answer to Close, which plays the closing curve, runs the answer and
 * destroys the object. Both animations go through PlayAnim, whose final callback carries control
 * to the next stage.
 */
#include "sdk/consent/pre_permission_popup.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/common/transform_extensions.h"
#include "sdk/core/mosk_core.h"

namespace tuppence::mosk {
namespace {

constexpr float kClosingShare = 0.66f;  // of the time that the opening took

}  // namespace

void PrePermissionPopup::Open(float duration, Action noAction, Action yesAction) {
  noAction_ = std::move(noAction);
  yesAction_ = std::move(yesAction);
  animDuration_ = duration;
  object().SetActive(true);
  ShowRemoteText();
  SetButtonsInteractable(false);
  StartRoutine(PlayAnim(duration, openAnim, [this] { AcceptAnswers(); }));
}

void PrePermissionPopup::ShowRemoteText() {
  IRemoteConfigManager& remote = MoskCore::remoteConfigManager();
  // The template's own wording stays when remote config is not initialised or holds no content.
  if (!text || !remote.IsInitalized()) return;
  const std::string content = remote.GetString(MoskRemoteKeys::kPrePermissionContent, "");
  if (!content.empty()) text->SetText(content);
}

void PrePermissionPopup::AcceptAnswers() {
  noButton->Clicked.Subscribe(*this, [this] { Close(noAction_); });
  yesButton->Clicked.Subscribe(*this, [this] { Close(yesAction_); });
  SetButtonsInteractable(true);
}

void PrePermissionPopup::Close(Action closeCallback) {
  SetButtonsInteractable(false);
  const auto finish = [this, closeCallback = std::move(closeCallback)] {
    if (closeCallback) Guarded("the consent popup's callback", closeCallback);
    // Close took its callback by value, so clearing the members does not touch the one that has
    // just run.
    noAction_ = yesAction_ = nullptr;
    Destroy(object());
  };
  // An opening of 0.5 seconds gives a closing of 0.33.
  StartRoutine(PlayAnim(animDuration_ * kClosingShare, closeAnim, finish));
}

Routine PrePermissionPopup::PlayAnim(float duration, AnimationCurve curve, Action callback) {
  for (float t = 0; t < duration; t += Time::unscaledDelta()) {
    ScaleWithCurve(*animParent, t / duration, curve);
    co_await NextFrame();
  }
  // The loop ends before the curve's end is drawn, so this sets the exact final scale. With a
  // duration of 0 the loop, and its division, is skipped.
  ScaleWithCurve(*animParent, 1, curve);
  callback();
  Log::Info("Callback called");
}

void PrePermissionPopup::SetButtonsInteractable(bool interactable) {
  noButton->interactable = yesButton->interactable = interactable;
}

}  // namespace tuppence::mosk

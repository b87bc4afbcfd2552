/*
 * Runs a popup from opening to destruction: Open takes a pause hold and grows the panel, and Close
 * shrinks it, fades the backdrop and destroys the object after a delay. Three things carry the
 * state: an opening number for the order, hiding_ for dead controls and closing_ for a close under
 * way. Tweens and the closing delay use unscaled time, so they keep in step whatever the time
 * scale is.
 */
#include "game/widgets/popup.h"

#include <algorithm>

#include "engine/tween/motion.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_tweens.h"
#include "game/widgets/pause.h"

namespace tuppence {
namespace {

struct Openings {
  std::uint64_t count = 0;
};

}  // namespace

std::vector<std::string> Popup::OpenNames() {
  std::vector<const Popup*> shown;
  ForEach([&](const Popup& popup) {
    if (popup.isActive() && !popup.object().isDoomed()) shown.push_back(&popup);
  });
  // The numbers come from one counter that starts at 1, so a popup that is active but was never
  // opened has 0 and sorts first.
  std::ranges::stable_sort(shown, {}, &Popup::openingNumber_);
  std::vector<std::string> names;
  for (const Popup* popup : shown) names.push_back(popup->object().name);
  return names;
}

bool Popup::isCovered() const {
  const Popup* frontmost = this;
  for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::Screen)) {
    // Each popup found replaces the one before, so the last in the canvas order counts as
    // frontmost.
    if (const Popup* popup = canvas->object().Get<Popup>()) frontmost = popup;
  }
  return frontmost != this;
}

void Popup::Open(PopupOpening opening) {
  openingNumber_ = ++Global<Openings>().count;
  PausePlay(*this);
  insideBgr->SetLocalScale(opening.fromScale);
  // With no growth to wait for, the controls and the backdrop stay as the template has them.
  if (opening.fromScale == 1) return;
  // Its first frames may then spread the rasterising of its text.
  if (!insideBgr->Get<Entrance>()) insideBgr->Add<Entrance>();

  SetInteractable(!opening.inertUntilOpen);
  Tweens::Scale(*insideBgr, 1, kScaleSeconds).SetEase(Ease::OutBack).SetUnscaled().OnComplete(*this, [this] {
    // BeginHiding alone does not stop the growth, so its end must not switch the controls back on.
    SetInteractable(!hiding_);
  });
  if (backdrop) backdrop->alpha = 0;
  FadeBackdrop(1, opening.fadeSeconds.value_or(kScaleSeconds));
}

void Popup::OpenInTurn(std::function<void()> then) {
  if (!isAnotherShown()) {
    Open();
    return then();
  }
  // The popup is inactive while it waits, so isAnotherShown passes over it when other waiting
  // popups look for their turn.
  object().SetActive(false);
  StartRoutine(AwaitTurn(std::move(then)));
}

Routine Popup::AwaitTurn(std::function<void()> then) {
  while (isAnotherShown()) co_await NextFrame();
  object().SetActive(true);
  Open();
  then();
}

bool Popup::isAnotherShown() const {
  bool shown = false;
  ForEach(
      [&](const Popup& popup) { shown |= &popup != this && popup.isActive() && !popup.object().isDoomed(); });
  return shown;
}

void Popup::Close(PopupClosing closing) {
  if (std::exchange(closing_, true)) return;
  // When play stays paused until the end, nothing has to release the hold: it lapses once the
  // popup is destroyed.
  if (!closing.pausesUntilGone) ResumePlay(*this);
  FadeBackdrop(0, kScaleSeconds);
  ShrinkPanel();
  // Timed by the popup itself, so that killing the panel's tweens cannot leave it covering the screen.
  StartRoutine(DestroyAfter(kScaleSeconds + closing.linger));
}

void Popup::BeginHiding() {
  hiding_ = true;
  SetInteractable(false);
}

Tween Popup::ShrinkPanel() {
  BeginHiding();
  // A panel still growing would otherwise be pulled both ways by two tweens.
  Tweens::Kill(*insideBgr);
  return Tweens::Scale(*insideBgr, 0, kScaleSeconds).SetEase(Ease::InBack).SetUnscaled();
}

void Popup::StepAside() {
  constexpr float kClearSeconds = 0.6f;
  // This needs a backdrop, although the field is optional for other uses. The popup is not
  // destroyed here, so Close must still follow.
  ShrinkPanel().OnComplete(*backdrop,
                           [this] { Tweens::Fade(*backdrop, 0, kClearSeconds).SetEase(Ease::Linear); });
}

void Popup::SetInteractable(bool interactable) {
  auto* group = object().Get<CanvasGroup>();
  (group ? *group : object().Add<CanvasGroup>()).interactable = interactable;
}

void Popup::FadeBackdrop(float alpha, float seconds) {
  if (!backdrop) return;
  // Closing during the opening fade would otherwise leave two tweens setting the same alpha.
  Tweens::Kill(*backdrop);
  Tweens::Fade(*backdrop, alpha, seconds).SetEase(alpha > 0 ? Ease::OutCubic : Ease::InQuad).SetUnscaled();
}

Routine Popup::DestroyAfter(float seconds) {
  // With a linger of 0.5 the wait is 0.3 + 0.5 = 0.8 seconds.
  co_await WaitForSecondsRealtime(seconds);
  Destroy(object());
}

}  // namespace tuppence

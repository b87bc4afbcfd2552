/*
 * Gathers messages during a frame and shows them as one text in LateUpdate, which empties the
 * store for the next batch. An info and a warning in the same frame give two lines in the warning
 * colour, which stay for nine seconds before they fade.
 */
#include "editor/panels/status_line.h"

#include <algorithm>

#include "engine/tween/motion.h"
#include "engine/ui/ui_tweens.h"

namespace tuppence {
namespace {

constexpr float kPopScale = 0.85f;
constexpr float kPopSeconds = 0.25f;
constexpr float kGoodNewsSeconds = 3;
constexpr float kBadNewsSeconds = 9;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void StatusLine::Report(Log::Severity severity, std::string_view message) {
  Log::Write(severity, message);
  // Without a status line in the scene, the message still reaches the log.
  if (!Instance) return;
  if (!Instance->news_.empty()) Instance->news_ += '\n';
  Instance->news_ += message;
  Instance->gravest_ = std::max(Instance->gravest_, severity);
}

void StatusLine::LateUpdate() {
  if (news_.empty()) return;
  const Log::Severity severity = std::exchange(gravest_, Log::Severity::Info);
  const bool isGood = severity == Log::Severity::Info;
  label->SetText(std::exchange(news_, {}));
  plate->color = isGood ? infoColor : severity == Log::Severity::Warning ? warningColor : errorColor;

  Tweens::Kill(plate->object());
  Tweens::Scale(plate->object().SetLocalScale(kPopScale), 1, kPopSeconds).SetEase(Ease::OutBack);
  CanvasGroup& group = *plate->object().Get<CanvasGroup>();
  group.alpha = 1;
  // An earlier message's fade may still be waiting, and would take the new text away too soon.
  fading_.Kill();
  fading_ = Tweens::Fade(group, 0, kFadeSeconds).SetDelay(isGood ? kGoodNewsSeconds : kBadNewsSeconds);
}

}  // namespace tuppence

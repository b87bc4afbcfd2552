#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/painter.h"

namespace tuppence {
namespace {

constexpr float kSunkShrink = 0.06f;
constexpr float kSunkDrop = 5;
constexpr float kRiseSeconds = 0.16f;

}  // namespace

void Button::SetSunk(bool sunk) {
  if (std::exchange(sunk_, sunk) && !sunk) releasedAt_ = Time::realTime();
}

// It goes down at once, so that the quickest tap shows, and springs back.
float Button::depth() const {
  if (sunk_) return 1;
  const float risen = static_cast<float>(Time::realTime() - releasedAt_) / kRiseSeconds;
  return risen < 1 ? 1 - Evaluate(Ease::OutBack, risen) : 0;
}

void Button::Prepare(Painter& painter) const {
  Control::Prepare(painter);
  const float sunk = sinks ? depth() : 0;
  if (sunk != 0)
    painter.Distort(rectTransform().rect().center(), 1 - kSunkShrink * sunk, {0, -kSunkDrop * sunk});
}

}  // namespace tuppence

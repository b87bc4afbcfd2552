/*
 * Fills the bar towards the next unlock by one level after a win. Advance places the bar where it
 * stood before the win, then tweens it one step on, and the step that completes the span also
 * starts the bursts.
 */
#include "game/meta/result/feature_progress.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tuppence {
namespace {

constexpr float kFillDelay = 0.3f;
constexpr float kFillSeconds = 0.7f;
constexpr float kLongestPause = 0.5f;  // between two bursts

}  // namespace

void FeatureProgress::Advance(const std::vector<Feature>& features, int wonLevel) {
  const Feature* next = NextFeature(features, wonLevel);
  int lastUnlock = 1;
  for (const Feature& feature : features) {
    if (feature.levelToUnlock <= wonLevel) lastUnlock = std::max(lastUnlock, feature.levelToUnlock);
  }
  object().SetActive(next != nullptr);
  if (!next) return;

  // With the last unlock at 5, the next at 10 and level 7 won, span is 5 and done is 2: the bar
  // goes from 0.4 to 0.6 and the text from "2/5" to "3/5". Winning level 9 gives "5/5" and the
  // celebration.
  const int span = next->levelToUnlock - lastUnlock;
  const int done = std::max(wonLevel, lastUnlock) - lastUnlock;
  const auto share = [span](int levels) { return static_cast<float>(levels) / static_cast<float>(span); };
  featureSprite->sprite = next->icon;
  featureSlider->fillAmount = share(done);
  ShowCount(done, span);
  Tweens::Value(*this, share(done), share(done + 1), kFillSeconds,
                [this](float fill) { featureSlider->fillAmount = fill; })
      .SetDelay(kFillDelay)
      .OnStart(*this, [this, done, span] {
        ShowCount(done + 1, span);
        if (done + 1 == span) StartRoutine(Celebrate());
      });
}

void FeatureProgress::ShowCount(int done, int span) { sliderText->SetText(fmt::format("{}/{}", done, span)); }

Routine FeatureProgress::Celebrate() {
  for (const Handle<Animator> burst : particles) {
    burst->object().SetActive(true);
    co_await WaitForSeconds(Random::Range(0.f, kLongestPause));
  }
}

}  // namespace tuppence

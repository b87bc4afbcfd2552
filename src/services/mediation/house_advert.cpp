#include "services/mediation/house_advert.h"

#include <cmath>

#include "engine/core/time.h"

namespace tuppence::services {
namespace {

// Time spent away from the game, which arrives as one long frame, is not time spent watching.
constexpr float kLongestFrame = 0.25f;

}  // namespace

void HouseAdvert::Awake() { StartRoutine(CountDown()); }

Routine HouseAdvert::CountDown() {
  for (float left = seconds; left > 0; left -= std::min(Time::unscaledDelta(), kLongestFrame)) {
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (progress) progress->fillAmount = 1 - left / seconds;
    co_await NextFrame();
  }
  watched_ = true;
  if (whileWatching) whileWatching->SetActive(false);
  if (whenWatched) whenWatched->SetActive(true);
}

void HouseAdvert::Close() {
  if (object().isDoomed()) return;
  Destroy(object());
  Closed.Raise(watched_);
}

}  // namespace tuppence::services

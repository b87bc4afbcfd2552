/*
 * Moves reward objects to their goal and reports each landing. Launch gives the scale and move
 * tweens the same delay and length, so the object reaches its final size as it arrives, and the
 * move's end destroys it. A shower launches its coins from a routine, which also pays the debts.
 */
#include "game/meta/level/reward_flights.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "game/foundation/game_config.h"

namespace tuppence {

void RewardFlights::Launch(const Template& recipe, const Flight& flight, std::function<void()> onLanding) {
  SceneObject& reward =
      Instantiate(recipe, &object()).SetPosition(flight.from).SetLocalScale(flight.fromScale);
  Tweens::Scale(reward, flight.toScale, flight.seconds).SetEase(Ease::InBack).SetDelay(flight.delay);
  Tweens::Move(reward, flight.to, flight.seconds)
      .SetEase(Ease::InBack)
      .SetDelay(flight.delay)
      .OnComplete(reward, [&reward, onLanding = std::move(onLanding)] {
        Destroy(reward);
        onLanding();
      });
}

void RewardFlights::Shower(CoinShower shower) { StartRoutine(Pour(std::move(shower))); }

Routine RewardFlights::Pour(CoinShower shower) {
  // A count and not a flag, as showers may overlap; isIdle needs it for moments when no coin is in
  // the air between two launches.
  ++pouring_;
  for (int i = 0; i < shower.coinCount; ++i) {
    const Vec3 offset{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
    Launch(gameConfig().moskCoinPrefab, {.from = shower.from + offset * shower.scatter, .to = shower.to},
           shower.onLanding);
    co_await WaitForSeconds(shower.interval);
  }
  --pouring_;
  for (const Debt& debt : shower.debts) debt.Pay();
}

}  // namespace tuppence

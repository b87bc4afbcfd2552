#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/meta/level/debt.h"

namespace tuppence {

// Positions are points of the screen canvases.
struct Flight {
  Vec3 from{0};
  Vec3 to{0};
  float fromScale = 1;
  float toScale = 0.5f;
  float seconds = 0.9f;
  float delay = 0;
};

struct CoinShower {
  std::vector<Debt> debts;  // paid once the last coin has set off
  int coinCount = 0;
  float interval = 0;
  Vec3 from{0};
  float scatter = 0;  // to each side
  Vec3 to{0};
  std::function<void()> onLanding;  // of each coin
};

// Flies rewards on its own canvas, over every popup. A flight may outlast the popup that started it, so
// callbacks capture handles.
class RewardFlights final : public Component {
 public:
  // The object pulls back, darts to its goal, and goes.
  void Launch(const Template& recipe, const Flight& flight, std::function<void()> onLanding);
  void Shower(CoinShower shower);
  // Nothing is in the air, and no shower is still pouring.
  bool isIdle() const { return object().children().empty() && pouring_ == 0; }

 private:
  Routine Pour(CoinShower shower);

  int pouring_ = 0;
};

}  // namespace tuppence

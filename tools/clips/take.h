#pragma once

#include <initializer_list>

#include "clips/clip_encoder.h"
#include "driver/driver.h"
#include "engine/host/gl/offscreen_surface.h"
#include "game/foundation/booster_type.h"

namespace tuppence {

// The filming of one clip: the real game, played by the recording hand, cropped to the boxes, the holders and
// cells 0 to 4. The booster's button is brought into the picture.
class Take {
 public:
  // The opening taps are made before the film runs.
  Take(BoosterType booster, LevelData level, std::initializer_list<int> openingTaps = {});

  void PressBooster();
  void TapPile(int cell);
  void TapCoin(CoinRef coin);
  void Wait(double seconds);
  // Lets the last move play out.
  void Finish(const std::filesystem::path& path);

 private:
  void AddBoosterButton(BoosterType booster);
  // Both take screen points.
  void GlideTo(Vec2 target);
  void PressAt(Vec2 target);
  void Step();

  OffscreenSurface surface_;
  Driver game_;
  ClipEncoder encoder_;
  int frame_ = 0;
};

}  // namespace tuppence

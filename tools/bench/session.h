#pragma once

#include "app/windowed_app.h"
#include "game/levels/level_data.h"

namespace tuppence::bench {

// The game in a window that never waits and draws every frame, played by a seasoned player.
class Session {
 public:
  // The scene is built and drawn whole in one frame; the frames after it are the same to the byte until the
  // advert strip comes in, when its loading ends.
  static constexpr int kFramesToLoad = 1;

  explicit Session(const Options& options);

  // Replaces the scene with a game on that level, and draws it.
  void Show(LevelData level);
  // Throws std::runtime_error when the window is closed.
  void Run(int frames);
  // Until the window has that size, and a frame at it is drawn.
  void Resize(Vec2i size);

 private:
  WindowedApp game_;
};

double ResidentMebibytes();

}  // namespace tuppence::bench

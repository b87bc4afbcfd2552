#pragma once

#include <functional>

namespace tuppence {

// Lets a tool draw over the finished picture with GL calls of its own; reach it as Global<Overlay>().
// The renderer cannot tell what it will draw, so no frame is skipped while `draw` is set.
struct Overlay {
  std::function<void()> draw;
};

}  // namespace tuppence

#pragma once

#include <memory>

namespace tuppence {

enum class Redraw { IfChanged, Always };

// Draws the running engine's scene. An OpenGL ES 3.0 context must be current for as long as it lives. It
// may outlive an engine and serve the next.
class GlRenderer {
 public:
  // What the framebuffer should have, besides a depth buffer.
  static constexpr int kSamples = 4;

  GlRenderer();
  ~GlRenderer();

  // Draws into the bound framebuffer, which has the size of the Screen. Returns false when it drew nothing,
  // because the picture would be the same as the last.
  bool Render(Redraw redraw = Redraw::IfChanged);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tuppence

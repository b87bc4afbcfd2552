#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/host/gl/separate_stages.h"

namespace tuppence {

class SampledTarget;

enum class Redraw { IfChanged, Always };

// Draws the running engine's scene. An OpenGL ES 3.0 context must be current for as long as it lives. It
// may outlive an engine and serve the next.
class GlRenderer {
 public:
  // What the world is drawn with.
  static constexpr int kSamples = 4;

  explicit GlRenderer(SeparateStages::Pairing pairing = SeparateStages::Pairing::IfOffered);
  ~GlRenderer();

  // Draws the world into `sampled` and resolves it into `framebuffer`, which has the size of the Screen;
  // then paints the screen's canvases over it there, a sample a pixel, as their art is smooth already.
  // Leaves `framebuffer` bound. Returns false when it drew nothing, because the picture would be the same as
  // the last.
  bool Render(SampledTarget& sampled, GLuint framebuffer, Redraw redraw = Redraw::IfChanged);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tuppence

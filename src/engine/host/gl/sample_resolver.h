#pragma once

#include "engine/host/gl/gl_objects.h"
#include "engine/host/gl/sampled_target.h"
#include "engine/host/gl/shader_program.h"

namespace tuppence {

// Resolves readable samples into the bound framebuffer, which has their size, and lays them over a picture
// as it goes: the samples are premultiplied, so that is what they would show had the picture been painted
// among them.
class SampleResolver {
 public:
  // Over the texture bound to unit 0, or over nothing.
  void Paint(const SampledTarget& samples, bool overPicture);

 private:
  ShaderProgram program_{"resolve", "FOUR_SAMPLES"};
  GlVertexArray vertexArray_;  // of no attributes, which the stage makes its own corners without
};

}  // namespace tuppence

/*
 * Draws one triangle with the samples on texture unit 1 and any picture on unit 0, which is made
 * active again for the texture binds that follow.
 */
#include "engine/host/gl/sample_resolver.h"

#include "engine/host/gl/gl_renderer.h"

namespace tuppence {

static_assert(GlRenderer::kSamples == 4, "the resolve's variant names the count");

void SampleResolver::Paint(const SampledTarget& samples, bool overPicture) {
  program_.Use();
  program_.Set("beneath", 0);
  program_.Set("samples", 1);
  program_.Set("pictured", overPicture);
  glActiveTexture(GL_TEXTURE1);
  samples.BindSamples();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace tuppence

#include "engine/host/gl/gl_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/global.h"
#include "engine/host/gl/backdrop_picture.h"
#include "engine/host/gl/mesh_painter.h"
#include "engine/host/gl/quad_painter.h"
#include "engine/host/gl/sample_resolver.h"
#include "engine/host/gl/sampled_target.h"
#include "engine/host/gl/texture_preparer.h"
#include "engine/render/frame_describer.h"
#include "engine/render/state_rehearsal.h"

namespace tuppence {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// The canvases' depth means nothing on the screen.
Mat4 ScreenProjection(Vec2 size) {
  Mat4 projection = glm::ortho(0.f, size.x, 0.f, size.y);
  projection[2][2] = 0;
  return projection;
}

}  // namespace

// Where a frame goes.
struct Targets {
  SampledTarget& sampled;
  GLuint framebuffer;
};

struct GlRenderer::State {
  explicit State(SeparateStages::Pairing pairing) : meshes(textures, pairing) {}

  void Rehearse(Vec2i screenSize, const Targets& targets);
  void Draw(const DrawList& list, const Targets& targets);
  bool DrawWorld(const DrawList& list, bool pictureBeneath);
  bool DrawBackdrop(const DrawList& list, bool clipped, bool pictureBeneath);
  void Resolve(const Targets& targets, bool pictured);
  void DrawMeshes(const DrawList& list, const MeshLayer& layer, bool clipped);

  FrameDescriber describer;
  GpuTextures textures;
  TexturePreparer preparer{textures};
  MeshPainter meshes;
  QuadPainter quads{textures};
  BackdropPicture backdrop;
  SampleResolver resolver;
  std::unique_ptr<StateRehearsal> rehearsal;
  std::size_t stepsRehearsed = 0;
  bool rehearsed = false;
};

GlRenderer::GlRenderer(SeparateStages::Pairing pairing) : state_(std::make_unique<State>(pairing)) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Render(SampledTarget& sampled, GLuint framebuffer, Redraw redraw) {
  state_->preparer.Step();
  const bool changed = state_->describer.Describe();
  if (redraw == Redraw::IfChanged && !changed) return false;

  const Targets targets{sampled, framebuffer};
  state_->Rehearse(state_->describer.list().screenSize, targets);
  state_->Draw(state_->describer.list(), targets);
  return true;
}

// A step a frame, drawn before the frame itself, which covers it. The frame that asks is left alone, as it
// may be the first that the player sees.
void GlRenderer::State::Rehearse(Vec2i screenSize, const Targets& targets) {
  if (rehearsed || !Global<RehearsalRequest>().asked) return;
  if (!rehearsal) {
    rehearsal = std::make_unique<StateRehearsal>(screenSize);
    return;
  }
  Draw(rehearsal->steps()[stepsRehearsed], targets);
  if (++stepsRehearsed < rehearsal->steps().size()) return;
  rehearsal.reset();
  rehearsed = true;
}

// A screen-wide popup needs no world, and so no samples: its own quad covers what the clear leaves.
void GlRenderer::State::Draw(const DrawList& list, const Targets& targets) {
  preparer.Finish(list);
  textures.DropDead();
  meshes.Prepare(list);
  glViewport(0, 0, list.screenSize.x, list.screenSize.y);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (list.worldCovered) {
    glBindFramebuffer(GL_FRAMEBUFFER, targets.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    targets.sampled.Bind(list.screenSize);
    const bool pictured = DrawWorld(list, targets.sampled.readable());
    glDisable(GL_SCISSOR_TEST);
    Resolve(targets, pictured);
  }
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  quads.Paint(list.screenCanvases, ScreenProjection(list.screenSize));
}

// Says whether the backdrop's picture shows.
bool GlRenderer::State::DrawWorld(const DrawList& list, bool pictureBeneath) {
  const Vec2i corner = glm::round(list.column.min);
  const Vec2i size = list.screenSize - 2 * corner;
  const bool clipped = size != list.screenSize;
  glScissor(corner.x, corner.y, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  const bool pictured = DrawBackdrop(list, clipped, pictureBeneath);
  DrawMeshes(list, list.meshes, clipped);
  // A flat puff that reaches into a solid would be cut off along a hard line.
  glDisable(GL_DEPTH_TEST);
  quads.Paint(list.particles, list.viewProjection);
  glEnable(GL_DEPTH_TEST);
  quads.Paint(list.worldCanvases, list.viewProjection);
  return pictured;
}

// The picture of the backdrop stands in for the colour clear: painted over the whole screen without a depth
// test, it costs less than a test of every pixel's depth would. A backdrop that has changed is drawn instead,
// and kept once it has held still for a frame. Either way it hides nothing, and a frame that keeps it shows
// the picture even then, so that the frames that follow agree with it to the pixel. A picture that is to lie
// beneath the samples is left out, and the samples are cleared. Says whether the picture shows.
bool GlRenderer::State::DrawBackdrop(const DrawList& list, bool clipped, bool pictureBeneath) {
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  if (!backdrop.Shows(list)) {
    glEnable(GL_DEPTH_TEST);
    meshes.Paint(list, list.background);
    DrawMeshes(list, list.backdrop, clipped);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!backdrop.HeldStill()) return false;
    glDisable(GL_SCISSOR_TEST);
    backdrop.Keep();
  }
  if (pictureBeneath) {
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    backdrop.Bind();
    quads.PaintPicture();
  }
  return true;
}

// Where a shader can read the samples, it lays them over the backdrop's picture as it resolves them: painted
// among them, the picture would cost four writes a pixel, and the blit a pass of its own.
void GlRenderer::State::Resolve(const Targets& targets, bool pictured) {
  if (!targets.sampled.readable()) return targets.sampled.Resolve(targets.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, targets.framebuffer);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  backdrop.Bind();
  resolver.Paint(targets.sampled, pictured);
}

// The solid parts and then, blended over them, the see-through ones, which leave the depth as they find it.
void GlRenderer::State::DrawMeshes(const DrawList& list, const MeshLayer& layer, bool clipped) {
  glEnable(GL_DEPTH_TEST);
  Switch(GL_SCISSOR_TEST, clipped);
  meshes.Paint(list, layer.opaque);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  meshes.Paint(list, layer.seeThrough);
}

}  // namespace tuppence

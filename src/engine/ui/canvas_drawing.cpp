/*
 * Walks the object tree of each canvas and adds its elements and particles to the batch, parents
 * before children. The painter is passed by value, so what Prepare sets on it, such as alpha,
 * reaches an object's descendants but not its siblings.
 */
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/painter.h"

namespace tuppence {
namespace {

struct ParticleScratch {
  QuadBatch quads;
};

// Particles move on their own, in the canvas's space.
void DrawParticles(const ParticleSystem& particles, Painter painter) {
  QuadBatch& quads = Global<ParticleScratch>().quads;
  quads.clear();
  particles.AppendQuads(quads, {1, 0, 0}, {0, 1, 0});
  painter.Enter(Mat4(1));
  for (const Quad& quad : quads) painter.Add(quad);
}

void DrawObject(const SceneObject& object, Painter painter) {
  painter.Enter(object.worldMatrix());
  // All elements prepare before the first one draws, so a group's alpha also counts for a graphic
  // that stands ahead of it among the components.
  ForEachElement(object, [&](const CanvasElement& element) { element.Prepare(painter); });
  // Groups multiply alpha, so nothing further down could become visible again.
  if (painter.alpha <= 0) return;
  ForEachElement(object, [&](const CanvasElement& element) { element.Draw(painter); });
  if (const auto* particles = object.Get<ParticleSystem>()) DrawParticles(*particles, painter);

  for (const SceneObject* child : object.children()) {
    // A canvas within a canvas has its own turn.
    if (child->activeSelf() && !child->Get<Canvas>()) DrawObject(*child, painter);
  }
}

}  // namespace

void DrawScreenCanvases(QuadBatch& batch) {
  for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::Screen)) {
    // The last argument is where the canvas's origin falls on the screen: (540, 960) at 1080 x
    // 1920 without a camera.
    DrawObject(canvas->object(), Painter(batch, canvas->pixelsPerUnit(), canvas->CanvasToScreen(Vec2(0))));
  }
}

void DrawWorldCanvases(QuadBatch& batch) {
  if (!Camera::main) return;
  const float pixelsPerUnit = static_cast<float>(Global<Screen>().size.y) / (2 * Camera::main->halfHeight());
  for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::World)) {
    DrawObject(canvas->object(), Painter(batch, pixelsPerUnit));
  }
}

}  // namespace tuppence

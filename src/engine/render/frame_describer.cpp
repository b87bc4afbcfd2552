#include "engine/render/frame_describer.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"

namespace tuppence {
namespace {

// Keeps the vectors' capacity.
void Clear(DrawList& list) {
  const auto clear = [](auto&... vectors) { (vectors.clear(), ...); };
  clear(list.opaque, list.seeThrough, list.instances, list.blendWeights, list.particles, list.worldCanvases,
        list.screenCanvases, list.textures);
  list.screenSize = Global<Screen>().size;
  list.column = {Vec2(0), Vec2(list.screenSize)};
  list.viewProjection = Mat4(1);
  list.toViewer = {0, 0, -1};
  list.backgroundTop = list.backgroundBottom = kBlack;
  list.worldCovered = false;
}

void DescribeCamera(const Camera& camera, DrawList& list) {
  list.column = camera.column();
  list.viewProjection = camera.viewProjection();
  list.toViewer = camera.object().rotation() * Vec3(0, 0, -1);
  if (!camera.background) return;
  list.backgroundTop = camera.background->color;
  list.backgroundBottom = camera.background->color * camera.backgroundFade;
}

// A canvas draws the systems that stand under it.
void DescribeParticles(Quat view, QuadBatch& batch) {
  ParticleSystem::ForEach([&](const ParticleSystem& system) {
    if (!system.isActive() || system.particleCount() == 0 || system.object().GetInParent<Canvas>()) return;
    system.AppendQuads(batch, view * Vec3(1, 0, 0), view * Vec3(0, 1, 0));
  });
}

void NoteTextureVersions(DrawList& list) {
  for (const QuadBatch* batch : {&list.particles, &list.worldCanvases, &list.screenCanvases}) {
    for (const Quad& quad : *batch) {
      if (!quad.texture) continue;
      const DrawList::TextureVersion entry{quad.texture, quad.texture->version};
      if (std::ranges::find(list.textures, entry) == list.textures.end()) list.textures.push_back(entry);
    }
  }
}

// Bottom left, top left, top right, bottom right, as Quad has them.
bool CoversScreen(const Quad& quad, Vec2 screen) {
  if (quad.texture || quad.additive || quad.color.a < 1) return false;
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.corners;
  const bool upright = bottomLeft.x == topLeft.x && topRight.x == bottomRight.x &&
                       bottomLeft.y == bottomRight.y && topLeft.y == topRight.y;
  return upright && bottomLeft.x <= 0 && bottomLeft.y <= 0 && topRight.x >= screen.x &&
         topRight.y >= screen.y;
}

// A screen-wide popup hides the world and what lies under it, which would otherwise be shaded in vain.
void DropWhatIsCovered(DrawList& list) {
  const QuadBatch& quads = list.screenCanvases;
  const auto cover = std::ranges::find_if(quads.rbegin(), quads.rend(), [&](const Quad& quad) {
    return CoversScreen(quad, Vec2(list.screenSize));
  });
  if (cover == quads.rend()) return;
  list.screenCanvases.erase(list.screenCanvases.begin(), cover.base() - 1);
  const auto clear = [](auto&... vectors) { (vectors.clear(), ...); };
  clear(list.opaque, list.seeThrough, list.instances, list.blendWeights, list.particles, list.worldCanvases);
  list.worldCovered = true;
}

}  // namespace

bool FrameDescriber::Describe() {
  std::swap(list_, previous_);
  Clear(list_);
  const Camera* camera = Camera::main.get();
  if (camera) {
    DescribeCamera(*camera, list_);
    batcher_.Batch(list_);
    DescribeParticles(camera->object().rotation(), list_.particles);
  }
  // The canvases are drawn again if they met new glyphs, which are rasterised all together.
  Global<GlyphAtlas>().Draw([&] {
    list_.worldCanvases.clear();
    list_.screenCanvases.clear();
    if (camera) DrawWorldCanvases(list_.worldCanvases);
    DrawScreenCanvases(list_.screenCanvases);
  });
  DropWhatIsCovered(list_);
  NoteTextureVersions(list_);
  return list_ != previous_;
}

}  // namespace tuppence

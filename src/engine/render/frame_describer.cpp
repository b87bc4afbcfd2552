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
  clear(list.background, list.backdrop.opaque, list.backdrop.seeThrough, list.meshes.opaque,
        list.meshes.seeThrough, list.instances, list.blendWeights, list.particles, list.worldCanvases,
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

// Below this share of the screen, an opaque quad hides too little of the world to be worth testing its
// meshes against.
constexpr float kLeastHiddenShare = 0.25f;

float Area(const Rect& rect) { return rect.size().x * rect.size().y; }

// The screen points that an upright opaque quad paints over, or an empty rect.
// Bottom left, top left, top right, bottom right, as Quad has them.
Rect PaintedOver(const Quad& quad) {
  if ((quad.texture && !quad.opaqueTexture) || quad.additive || quad.color.a < 1) return {};
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.corners;
  const bool upright = bottomLeft.x == topLeft.x && topRight.x == bottomRight.x &&
                       bottomLeft.y == bottomRight.y && topLeft.y == topRight.y;
  const bool turned = topRight.x < bottomLeft.x || topRight.y < bottomLeft.y;
  if (!upright || turned) return {};
  return {Vec2(bottomLeft), Vec2(topRight)};
}

// A screen-wide popup hides the world and what lies under it, which would otherwise be shaded in vain. Of a
// popup that covers less, tells where its largest opaque quad hides the world.
Rect DropWhatIsCovered(DrawList& list) {
  const Vec2 screen(list.screenSize);
  const QuadBatch& quads = list.screenCanvases;
  const auto cover = std::ranges::find_if(quads.rbegin(), quads.rend(), [&](const Quad& quad) {
    const Rect painted = PaintedOver(quad);
    return Area(painted) > 0 && painted.Contains(Vec2(0)) && painted.Contains(screen);
  });
  if (cover == quads.rend()) {
    Rect hidden;
    for (const Quad& quad : quads) {
      const Rect painted = PaintedOver(quad);
      if (Area(painted) >= std::max(Area(hidden), kLeastHiddenShare * screen.x * screen.y)) hidden = painted;
    }
    return hidden;
  }
  list.screenCanvases.erase(list.screenCanvases.begin(), cover.base() - 1);
  list.worldCanvases.clear();
  list.worldCovered = true;
  return {};
}

}  // namespace

bool FrameDescriber::Describe() {
  std::swap(list_, previous_);
  Clear(list_);
  const Camera* camera = Camera::main.get();
  if (camera) DescribeCamera(*camera, list_);
  // The canvases are drawn again if they met new glyphs, which are rasterised all together.
  Global<GlyphAtlas>().Draw([&] {
    list_.worldCanvases.clear();
    list_.screenCanvases.clear();
    if (camera) DrawWorldCanvases(list_.worldCanvases);
    DrawScreenCanvases(list_.screenCanvases);
  });
  // What the screen's canvases cover is known before the world is read, which can then leave it out.
  const Rect hidden = DropWhatIsCovered(list_);
  if (!list_.worldCovered) background_.Describe(list_);
  if (camera && !list_.worldCovered) {
    batcher_.Batch(list_, hidden);
    DescribeParticles(camera->object().rotation(), list_.particles);
  }
  NoteTextureVersions(list_);
  return list_ != previous_;
}

}  // namespace tuppence

#include "engine/render/state_rehearsal.h"

namespace tuppence {
namespace {

using Surface = MeshStyle::Surface;

// A few pixels in the bottom left corner, which the frame drawn after a step covers.
constexpr Vec2 kClipCorner{-0.99f};
constexpr float kClipSize = 0.02f;
constexpr float kSpeckPixels = 4;  // on the screen's canvases

void MakeSpeck(Mesh& speck) {
  // Clockwise on the screen, so facing the viewer.
  for (const Vec2 corner : {Vec2(0), Vec2(0, 1), Vec2(1, 0)}) {
    speck.vertices.push_back({.position = {kClipCorner + corner * kClipSize, 0}, .uv = corner});
  }
  speck.indices = {0, 1, 2};
  // Any fold will do: the draw only has to happen.
  const Fold fold{.radius = 1, .toDegrees = 180, .foot = 0, .crease = -1, .brim = -2, .top = -3, .inset = 1};
  speck.parts = {{.indexCount = 3}, {.indexCount = 3, .showsDecal = true}, {.indexCount = 3, .fold = fold}};
}

// White, with its smaller levels after it.
void MakePage(Texture& page, Texture::Format format, Vec2i size, int levels) {
  page.format = format;
  page.size = size;
  page.levels = levels;
  const int bytesPerTexel = format == Texture::Format::Coverage ? 1 : 4;
  for (int level = 0; level < levels; ++level) {
    const Vec2i levelSize = size >> level;
    page.pixels.resize(page.pixels.size() + bytesPerTexel * levelSize.x * levelSize.y, 0xFF);
  }
}

Quad QuadAt(Vec2 corner, float size) {
  const auto at = [&](float x, float y) { return Vec3(corner + Vec2(x, y) * size, 0); };
  return {.corners = {at(0, 0), at(0, 1), at(1, 1), at(1, 0)},
          .uvs = {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)},
          .color = kWhite};
}

}  // namespace

StateRehearsal::StateRehearsal(Vec2i screenSize) : screenSize_(screenSize) {
  MakeSpeck(speck_);
  MakeSpeck(shapedSpeck_);
  shapedSpeck_.blendShapes = {Mesh::BlendShape(speck_.vertices.size(), Vec3(0))};
  // Like the atlas's pages, of no power of two and with smaller levels; like a page of glyphs, with none.
  MakePage(art_, Texture::Format::Rgba, Vec2i(12), 4);
  MakePage(ink_, Texture::Format::Coverage, Vec2i(4), 1);

  for (const Surface surface : {Surface::Plain, Surface::Decal, Surface::Folded}) AddMeshStep(surface, true);
  AddMeshStep(Surface::Plain, /*solid=*/true, /*shaped=*/true);
  // Glass is only ever see-through.
  for (const Surface surface : {Surface::Plain, Surface::Decal, Surface::Glass, Surface::Folded})
    AddMeshStep(surface, false);
  AddBackdropSteps();
  AddQuadSteps(&DrawList::particles, kClipCorner, kClipSize);
  AddQuadSteps(&DrawList::worldCanvases, kClipCorner, kClipSize);
  AddQuadSteps(&DrawList::screenCanvases, Vec2(0), kSpeckPixels);
}

DrawList StateRehearsal::EmptyStep() const {
  DrawList list;
  list.screenSize = screenSize_;
  list.column = {Vec2(0), Vec2(screenSize_)};
  return list;
}

void StateRehearsal::AddMeshStep(Surface surface, bool solid, bool shaped) {
  DrawList list = EmptyStep();
  const MeshStyle style{.mesh = shaped ? shapedSpeck_ : speck_,
                        .part = surface == Surface::Decal    ? 1
                                : surface == Surface::Folded ? 2
                                                             : 0,
                        .surface = surface,
                        .decal = surface == Surface::Decal ? Handle<Texture>(art_) : nullptr,
                        .firstWeight = shaped ? 0 : -1};
  if (shaped) list.blendWeights = {0.5f};
  list.instances.push_back({.rows = glm::mat3x4(1), .color = kWhite, .decalUv = {Vec2(0), Vec2(1)}});
  std::vector<MeshDraw>& draws = solid ? list.meshes.opaque : list.meshes.seeThrough;
  draws.push_back({.style = style, .instanceCount = 1});
  steps_.push_back(std::move(list));
}

// The same twice, as a backdrop is kept once it has held still for a frame.
void StateRehearsal::AddBackdropSteps() {
  DrawList list = EmptyStep();
  list.instances.push_back({.rows = glm::mat3x4(1), .color = kWhite});
  list.backdrop.opaque.push_back({.style = {.mesh = speck_}, .instanceCount = 1});
  steps_.push_back(list);
  steps_.push_back(std::move(list));
}

void StateRehearsal::AddQuadSteps(QuadBatch DrawList::*batch, Vec2 corner, float size) {
  for (Texture* texture : {static_cast<Texture*>(nullptr), &art_, &ink_}) {
    for (const bool grey : {false, true}) {
      if (grey && !texture) continue;  // a plain quad has no colours to drain
      DrawList list = EmptyStep();
      Quad quad = QuadAt(corner, size);
      quad.texture = texture;
      quad.grey = grey;
      (list.*batch).push_back(quad);
      steps_.push_back(std::move(list));
    }
  }
}

}  // namespace tuppence

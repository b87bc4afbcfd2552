/*
 * Turns the active mesh renderers into sorted, instanced draws in two passes. The first walks the
 * renderers and stores one piece per visible mesh part, filing an item for it under the backdrop
 * or the rest, and there as opaque or see-through. The second sorts the items and writes the
 * pieces out, joining neighbours of equal style into one draw. Opaque items are sorted by style
 * group first, which brings equal styles together; see-through items keep their painting order, so
 * there only chance neighbours join. Items and groups refer to each other by index, valid until
 * the next batch clears them.
 */
#include "engine/render/mesh_batcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"

namespace tuppence {
namespace {

using Surface = MeshStyle::Surface;

// A shift by the full width of the type or more is undefined, so a part from 32 up, with a 32-bit
// mask, counts as not among them.
bool IsAmong(unsigned parts, int part) {
  return part < std::numeric_limits<unsigned>::digits && (parts >> part & 1);
}

const Material* MaterialOf(const MeshRenderer& renderer, const Mesh::Part& part) {
  return part.materialSlot < std::ssize(renderer.materials) ? renderer.materials[part.materialSlot].get()
                                                            : nullptr;
}

// The order of the tests is the precedence: glass wins over a fold, and a fold over a decal.
Surface SurfaceOf(const Mesh::Part& part, const Material& material) {
  if (material.shading == Material::Shading::Glass) return Surface::Glass;
  if (part.fold) return Surface::Folded;
  return part.showsDecal && material.decal != Sprite() ? Surface::Decal : Surface::Plain;
}

MeshInstance InstanceOf(const Mat4& matrix, const Material& material, Surface surface) {
  // Transposing turns the matrix's rows into columns, and the narrowing then drops the fourth,
  // which is 0, 0, 0, 1 for an affine matrix.
  MeshInstance instance{.rows = glm::mat3x4(glm::transpose(matrix)),
                        .color = material.color,
                        .finish = {.lit = material.shading == Material::Shading::Unlit ? 0.f : 1.f,
                                   .gloss = material.gloss,
                                   .lightOffset = material.lightOffset}};
  const Color& glow = material.emissionColor;
  if (material.emissionOn) instance.emission = {glow.r, glow.g, glow.b};
  if (surface == Surface::Decal) {
    instance.decalUv = material.decal.uv();
    instance.decalColor = material.decalColor;
  } else if (surface == Surface::Glass) {
    instance.color.a *= material.glassAlpha;
  }
  return instance;
}

// Weights come in percent, so 50 is stored as 0.5. With all of them zero the result is -1, which
// lets the renderer share a style, and so a draw, with others in their own shape.
int AppendWeights(const MeshRenderer& renderer, std::vector<float>& weights) {
  const int first = static_cast<int>(weights.size());
  bool anyShape = false;
  for (int shape = 0; shape < std::ssize(renderer.mesh->blendShapes); ++shape) {
    anyShape |= weights.emplace_back(renderer.blendShapeWeight(shape) / 100) != 0;
  }
  return anyShape ? first : -1;
}

// Whether all of the mesh, where the matrix puts it, lies within the screen points of the rect.
bool LiesWithin(const Mesh& mesh, const Mat4& matrix, const DrawList& list, const Rect& rect) {
  const Bounds bounds = mesh.bounds();
  const Mat4 toClip = list.viewProjection * matrix;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose min or max per axis: corner 5, binary 101, takes max x,
    // min y and max z.
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
    const Vec4 clip = toClip * Vec4(point, 1);
    // A corner level with or behind the viewer has no screen point, so the mesh counts as not
    // hidden.
    if (clip.w <= 0) return false;
    const Vec2 screen = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(list.screenSize);
    if (!rect.Contains(screen)) return false;
  }
  return true;
}

}  // namespace

void MeshBatcher::Batch(DrawList& list, const Rect& hidden) {
  pieces_.clear();
  groups_.clear();
  for (Layer* layer : {&backdrop_, &rest_}) {
    layer->opaque.clear();
    layer->seeThrough.clear();
  }
  MeshRenderer::ForEach([&](const MeshRenderer& renderer) {
    if (renderer.isActive() && renderer.mesh) Collect(renderer, list, hidden);
  });
  OrderGroupsByDepth();
  Emit(backdrop_, list.backdrop, list);
  Emit(rest_, list.meshes, list);
}

void MeshBatcher::Collect(const MeshRenderer& renderer, DrawList& list, const Rect& hidden) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4& matrix = renderer.object().worldMatrix();
  const float volume = glm::determinant(glm::mat3(matrix));
  // Grows away from the viewer: with toViewer (0, 0, -1), an object at z = 5 has depth 5.
  const float depth = -glm::dot(Vec3(matrix[3]), list.toViewer);
  // A NaN depth would leave the sort without a consistent order.
  if (volume == 0 || std::isnan(depth)) return;
  // The corners of its own shape do not bound a mesh that blends into others. The backdrop is kept whole,
  // as a picture that each frame paints in full.
  const bool lookedAt = hidden != Rect() && !renderer.backdrop && mesh.blendShapes.empty();
  if (lookedAt && LiesWithin(mesh, matrix, list, hidden)) return;
  const int firstWeight = AppendWeights(renderer, list.blendWeights);
  const unsigned skipped = renderer.SkippedParts();

  for (int part = 0; part < std::ssize(mesh.parts); ++part) {
    const Material* material = MaterialOf(renderer, mesh.parts[part]);
    if (!material || IsAmong(skipped, part) || mesh.parts[part].indexCount == 0) continue;
    const Surface surface = SurfaceOf(mesh.parts[part], *material);
    // A negative determinant mirrors the mesh and reverses its triangles' winding, so mirrored
    // copies get a style of their own.
    const MeshStyle style{.mesh = mesh,
                          .meshVersion = mesh.version,
                          .part = part,
                          .surface = surface,
                          .decal = surface == Surface::Decal ? material->decal.texture() : nullptr,
                          .mirrored = volume < 0,
                          .firstWeight = firstWeight};
    const int piece = static_cast<int>(pieces_.size());
    pieces_.push_back({style, InstanceOf(matrix, *material, surface)});
    Layer& layer = renderer.backdrop ? backdrop_ : rest_;
    if (surface == Surface::Glass || material->color.a < 1) {
      // Negated so that the far come first: depths 3 and 8 give keys -3 and -8, and 8 is painted
      // first.
      layer.seeThrough.push_back({renderer.sortingOrder, -depth, piece});
    } else {
      layer.opaque.push_back({GroupOf(style, depth), depth, piece});
    }
  }
}

// A scene has a few dozen groups, and neighbours in the scene mostly share one of the latest.
int MeshBatcher::GroupOf(const MeshStyle& style, float depth) {
  for (int group = static_cast<int>(groups_.size()) - 1; group >= 0; --group) {
    if (groups_[group].style != style) continue;
    groups_[group].nearest = std::min(groups_[group].nearest, depth);
    return group;
  }
  groups_.push_back({style, depth});
  return static_cast<int>(groups_.size()) - 1;
}

// What is drawn first spares the pixels behind it their shading.
void MeshBatcher::OrderGroupsByDepth() {
  for (Group& group : groups_) {
    // Ties are broken by address, so each rank is unique: nearest depths 4, 2, 4 give ranks 1, 0,
    // 2. Groups of equal rank would mix their items by depth and break up into many draws.
    group.rank = static_cast<int>(std::ranges::count_if(groups_, [&](const Group& other) {
      return std::pair(other.nearest, &other) < std::pair<float, const Group*>(group.nearest, &group);
    }));
  }
  for (Layer* layer : {&backdrop_, &rest_}) {
    for (Item& item : layer->opaque) item.order = groups_[item.order].rank;
  }
}

void MeshBatcher::Emit(Layer& layer, MeshLayer& draws, DrawList& list) const {
  Emit(layer.opaque, draws.opaque, list);
  Emit(layer.seeThrough, draws.seeThrough, list);
}

void MeshBatcher::Emit(std::vector<Item>& items, std::vector<MeshDraw>& draws, DrawList& list) const {
  // The piece index comes last in the comparison, so items equal in order and key keep the order
  // of collection.
  std::sort(items.begin(), items.end());
  for (const Item& item : items) {
    const Piece& piece = pieces_[item.piece];
    // A draw's instances must be contiguous, so both lists grow together here, and `draws` has to
    // start out empty.
    if (draws.empty() || draws.back().style != piece.style) {
      draws.push_back({.style = piece.style, .firstInstance = static_cast<int>(list.instances.size())});
    }
    ++draws.back().instanceCount;
    list.instances.push_back(piece.instance);
  }
}

}  // namespace tuppence

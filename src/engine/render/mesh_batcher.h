#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// Sorts the scene's mesh parts and joins them into as few draws as their order allows.
class MeshBatcher {
 public:
  // Appends to the list's draws, instances and blend weights. Its camera must be set. Leaves out the meshes
  // that lie wholly within `hidden`, screen points that something drawn later paints over.
  void Batch(DrawList& list, const Rect& hidden = {});

 private:
  struct Item {
    int order;  // opaque: the index of its group; see-through: the renderer's sorting order
    float key;  // sorts items of the same order
    int piece;
    auto operator<=>(const Item&) const = default;
  };
  struct Piece {
    MeshStyle style;
    MeshInstance instance;
  };

  struct Layer {
    std::vector<Item> opaque;
    std::vector<Item> seeThrough;
  };

  void Collect(const MeshRenderer& renderer, DrawList& list, const Rect& hidden);
  int GroupOf(const MeshStyle& style, float depth);
  void OrderGroupsByDepth();
  void Emit(Layer& layer, MeshLayer& draws, DrawList& list) const;
  void Emit(std::vector<Item>& items, std::vector<MeshDraw>& draws, DrawList& list) const;

  struct Group {
    MeshStyle style;
    float nearest;
    int rank = 0;
  };

  // Kept from frame to frame for their capacity alone.
  std::vector<Piece> pieces_;
  std::vector<Group> groups_;
  Layer backdrop_;
  Layer rest_;
};

}  // namespace tuppence

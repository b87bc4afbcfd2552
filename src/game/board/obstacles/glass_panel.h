#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/board/cell.h"

namespace tuppence {

// A pane that lies across cells at one height. The coins under it cannot be taken until the last coin on it
// has left. Its object is a child of its anchor cell.
class GlassPanel : public Component {
 public:
  static constexpr int kGlassSlot = 1;
  // What can be seen through is drawn from the table up.
  static constexpr int SortingOrderAt(int height) { return 10 * height; }

  // Places and shapes the panel, and enters it in the lists of the cells that it covers.
  void Initialize(int glassIndex, int glassPanelType, int glassMaterial, Cell& cell,
                  std::span<const Handle<Cell>> boardCells);
  // Takes it out of those lists again.
  void Uncover();

  // Along its cell's z axis: half way between two coins.
  float restingDepth() const;
  // On the table, among the cells that it covers.
  Vec3 center() const;

  float GetAlpha() const;
  void SetAlpha(float alpha);
  // These two fade.
  void SetGlassAlpha(float value);
  void SetGlassAlphaDefault();

  Handle<MeshRenderer> meshRenderer;
  // Makes a mesh whose outline encloses cells at these offsets from the anchor.
  std::function<MeshRef(std::span<const Vec2> cellOffsets)> meshAround;

  int index = 0;  // the height of the first coin that lies on it
  int type = 0;   // its shape
  int color = 0;  // its glass material
  std::vector<Handle<Coin>> coinsOnTop;
  std::vector<Handle<Cell>> affectedCells;

 private:
  void Cover(Cell& cell);

  Tween glassAlphaTween_;
};

}  // namespace tuppence

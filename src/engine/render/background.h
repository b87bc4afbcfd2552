#pragma once

#include "engine/graphics/mesh.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// The camera's background as a mesh over the whole screen: lit from the column, which it fades from top to
// bottom, and in shadow beside it, darkening towards the screen's edge. It is drawn as a solid mesh is, so
// that a start builds one render state fewer than a flat quad of its own would need.
class Background {
 public:
  // Appends its draw and instance to the list, whose screen, column, view and colours are set.
  void Describe(DrawList& list);

 private:
  // What the mesh depends on.
  struct Sight {
    Vec2i screenSize{0};
    Rect column;
    Color top;
    Color bottom;
    bool operator==(const Sight&) const = default;
  };

  void Build(const Sight& sight);

  Mesh mesh_;
  Sight built_;
};

}  // namespace tuppence

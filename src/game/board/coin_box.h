#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "game/levels/coin_kinds.h"

namespace tuppence {

// The picture of an objective box. Its coins become its children and stand at PileDepth(index) along its z
// axis; local y points away from the table.
class CoinBox : public Component {
 public:
  CoinColor color() const { return color_; }
  void SetColor(CoinColor color);

  Handle<SceneObject> lid;                    // closed at local position zero
  std::vector<Handle<MeshRenderer>> painted;  // slot 0 of each shows the colour

 private:
  CoinColor color_ = CoinColor::BlueLight;
};

}  // namespace tuppence

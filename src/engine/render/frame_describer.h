#pragma once

#include "engine/render/background.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_batcher.h"

namespace tuppence {

// Reads the scene into a draw list. It needs no GL, and allocates nothing once its lists have grown.
class FrameDescriber {
 public:
  // Describes the scene as it stands, and tells whether that differs from the last description.
  bool Describe();

  const DrawList& list() const { return list_; }

 private:
  DrawList list_;
  DrawList previous_;
  Background background_;
  MeshBatcher batcher_;
};

}  // namespace tuppence

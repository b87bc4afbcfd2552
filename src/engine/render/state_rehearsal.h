#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// Asks the renderer to rehearse: to draw, out of sight and a step a frame, in every state that a frame can
// draw in. A driver builds its program for a state the first time that it meets it, and on a phone's first
// launch, or any software renderer, that costs tens of milliseconds a state. A loading screen asks, so that
// the states are built while it shows rather than on the first frames of the board. Reach it as
// Global<RehearsalRequest>().
struct RehearsalRequest {
  bool asked = false;
};

// The draw lists of a rehearsal, each bringing in a state or two, in the order of a frame's passes. Between
// them they draw every surface of a mesh both solid and see-through, blended shapes, a backdrop that is kept
// as a picture, and plain quads and quads of art and of glyphs, in colour and grey, as particles and on
// canvases of the world and the screen.
class StateRehearsal {
 public:
  explicit StateRehearsal(Vec2i screenSize);
  StateRehearsal(const StateRehearsal&) = delete;
  StateRehearsal& operator=(const StateRehearsal&) = delete;

  const std::vector<DrawList>& steps() const { return steps_; }

 private:
  DrawList EmptyStep() const;
  // Drawn with its shape blended, `shaped` takes its positions from elsewhere.
  void AddMeshStep(MeshStyle::Surface surface, bool solid, bool shaped = false);
  void AddBackdropSteps();
  void AddQuadSteps(QuadBatch DrawList::*batch, Vec2 corner, float size);

  Vec2i screenSize_;
  Mesh speck_;  // a triangle in a corner of clip space, facing the viewer
  Mesh shapedSpeck_;
  Texture art_;  // sampled as a page of art is
  Texture ink_;  // and as a page of glyphs is
  std::vector<DrawList> steps_;
};

}  // namespace tuppence

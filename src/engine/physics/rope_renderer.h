#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rope_body.h"

namespace tuppence {

// Keeps the mesh of its object's MeshRenderer in the shape of its object's RopeBody. The mesh is shaded in
// greys, so the material's colour is the rope's.
class RopeRenderer : public Component {
 public:
  enum class Style { Rope, Chain };

  explicit RopeRenderer(Style style) : style_(style) {}

  void Start() override;
  void LateUpdate() override;

  // Between its ends the rope is drawn this much nearer to the camera. In an orthographic view that moves
  // nothing on screen, yet the rope passes in front of the things in its way instead of through them.
  float lift = 3;

 private:
  void Rebuild();
  void Lift(Vec3 view);

  Style style_;
  Handle<RopeBody> body_;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  int builtVersion_ = 0;
  Mat4 builtPlace_{1};
};

}  // namespace tuppence

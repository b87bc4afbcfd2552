#pragma once

#include <array>
#include <vector>

#include "engine/host/gl/gpu_texture.h"
#include "engine/host/gl/mesh_programs.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// Draws the meshes of a draw list, with the depth and blend state that it finds.
class MeshPainter {
 public:
  MeshPainter(GpuTextures& textures, SeparateStages::Pairing pairing);

  // Once a frame, before Paint.
  void Prepare(const DrawList& list);
  void Paint(const DrawList& list, const std::vector<MeshDraw>& draws);

 private:
  struct GpuMesh {
    void Load(const Mesh& mesh);

    GlBuffer vertices;
    GlBuffer indices;
  };

  void Settle(const MeshStyle& style);
  void PointAtMesh(const Mesh& mesh);
  void PointAtBlendedPositions(const Mesh& mesh, const float* weights);
  void PointAtInstances(int first);
  void SetFold(const Fold& fold) const;

  GpuTextures& textures_;
  GpuCache<Mesh, GpuMesh> meshes_;
  MeshPrograms programs_;
  GlVertexArray vertexArray_;
  GlBuffer instances_;
  GlBuffer blendedPositions_;
  std::vector<Vec3> blended_;
  bool settled_ = false;
};

}  // namespace tuppence

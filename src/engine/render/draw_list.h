#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/quad_batch.h"

namespace tuppence {

// What differs between the copies of a mesh part that one draw makes.
struct MeshInstance {
  struct Finish {
    float lit = 1;  // 0 shows the colours as they are
    float gloss = 0;
    float lightOffset = 0;
    bool operator==(const Finish&) const = default;
  };

  glm::mat3x4 rows;  // of the object's world matrix
  Color color;
  Vec3 emission{0};
  Finish finish;
  Rect decalUv;
  Color decalColor;
  bool operator==(const MeshInstance&) const = default;
};

// What the instances of one draw have in common.
struct MeshStyle {
  enum class Surface { Plain, Decal, Glass, Folded };

  Handle<const Mesh> mesh;
  int meshVersion = 0;
  int part = 0;
  Surface surface = Surface::Plain;
  Handle<Texture> decal;
  bool mirrored = false;
  int firstWeight = -1;  // in the list's `blendWeights`; -1 for a mesh in its own shape
  bool operator==(const MeshStyle&) const = default;
};

struct MeshDraw {
  MeshStyle style;
  int firstInstance = 0;
  int instanceCount = 0;
  bool operator==(const MeshDraw&) const = default;
};

// The meshes of one layer of the world.
struct MeshLayer {
  std::vector<MeshDraw> opaque;      // from near to far
  std::vector<MeshDraw> seeThrough;  // in the order of painting
  bool operator==(const MeshLayer&) const = default;
};

// All that decides a frame's pixels, so equal lists give equal pictures.
struct DrawList {
  struct TextureVersion {
    Handle<Texture> texture;
    int version = 0;
    bool operator==(const TextureVersion&) const = default;
  };

  Vec2i screenSize{0};
  Rect column;  // the screen points to which the world is clipped
  Mat4 viewProjection{1};
  Vec3 toViewer{0, 0, -1};
  Color backgroundTop = kBlack;
  Color backgroundBottom = kBlack;
  bool worldCovered = false;  // by a quad of the screen's canvases, so that the world's draws are left out

  // Over the whole screen, beside the column too, and under all else.
  std::vector<MeshDraw> background;
  // Drawn first, over the background, and kept as a picture of them both while it stays the same.
  MeshLayer backdrop;
  MeshLayer meshes;
  std::vector<MeshInstance> instances;
  std::vector<float> blendWeights;  // 1 is the whole shape

  QuadBatch particles;
  QuadBatch worldCanvases;
  QuadBatch screenCanvases;
  std::vector<TextureVersion> textures;  // of the quads, whose pixels may change under them

  bool operator==(const DrawList&) const = default;
};

}  // namespace tuppence

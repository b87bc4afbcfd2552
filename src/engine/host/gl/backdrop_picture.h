#pragma once

#include <vector>

#include "engine/host/gl/gl_objects.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// The background and the backdrop's meshes as the last frame that drew them saw them, resolved into a
// texture. They cover much of the screen and seldom change, so a frame that paints them as one picture spares
// their depth tests and shading.
class BackdropPicture {
 public:
  // Whether it shows the list's backdrop, on a screen of the list's size.
  bool Shows(const DrawList& list);
  // Whether the backdrop last asked about is the one asked about before it, and so worth keeping: one that
  // is changing would be kept in vain.
  bool HeldStill() const { return asked_ == before_; }
  // Resolves the bound multisampled framebuffer, which shows the backdrop last asked about and nothing in
  // front of it, and leaves that framebuffer bound.
  void Keep();
  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

 private:
  // All that the picture depends on.
  struct Sight {
    void Take(const DrawList& list);

    Vec2i screenSize{0};
    Rect column;
    Mat4 viewProjection{1};
    Vec3 toViewer{0};
    Color backgroundTop;
    Color backgroundBottom;
    std::vector<MeshDraw> draws;  // their instances and weights counted from the first of the backdrop's
    std::vector<int> decalVersions;
    std::vector<MeshInstance> instances;
    std::vector<float> blendWeights;
    bool operator==(const Sight&) const = default;
  };

  void Allocate(Vec2i size, GLenum format);

  Sight shown_;
  Sight asked_;
  Sight before_;  // asked about before
  bool built_ = false;
  GLenum format_ = 0;
  GlTexture texture_;
  GlFramebuffer framebuffer_;
};

}  // namespace tuppence

#pragma once

#include "engine/core/math.h"
#include "engine/host/gl/gl_objects.h"

namespace tuppence {

// A multisampled colour and depth buffer that is drawn into and then resolved. Owning it, rather than asking
// the window for one, lets its storage go the moment that the size changes.
class SampledTarget {
 public:
  // A resolve needs the format of the framebuffer that it goes into, which a window's may lack alpha.
  explicit SampledTarget(GLenum colorFormat) : colorFormat_(colorFormat) {}

  // Of the current context's own framebuffer.
  static GLenum WindowColorFormat();

  // Binds it for drawing, at that size. Throws std::runtime_error when the size cannot be had.
  void Bind(Vec2i size);
  // Into the framebuffer of that name, which must be at least as large.
  void Resolve(GLuint framebuffer) const;

 private:
  void Allocate(Vec2i size);

  GLenum colorFormat_;
  Vec2i size_{0};
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
};

}  // namespace tuppence

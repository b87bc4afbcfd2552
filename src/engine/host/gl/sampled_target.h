#pragma once

#include <GLES3/gl31.h>

#include "engine/core/math.h"
#include "engine/host/gl/gl_objects.h"

namespace tuppence {

// A multisampled colour and depth buffer that is drawn into and then resolved. Owning it, rather than asking
// the window for one, lets its storage go the moment that the size changes.
class SampledTarget {
 public:
  // Where its colour is kept: where the context offers it (OpenGL ES 3.1), in a texture that a shader can
  // resolve; otherwise, or when told to, in a renderbuffer that only a blit resolves.
  enum class Storage { ReadableIfOffered, Renderbuffer };

  // A blit needs the format of the framebuffer that it resolves into, which a window's may lack alpha.
  explicit SampledTarget(GLenum blitFormat, Storage storage = Storage::ReadableIfOffered);

  // Of the current context's own framebuffer.
  static GLenum WindowColorFormat();

  // Whether a shader can read the samples. They then have alpha, which says how much of a pixel is covered.
  bool readable() const { return storeReadable_ != nullptr; }

  // Binds it for drawing, at that size. Throws std::runtime_error when the size cannot be had.
  void Bind(Vec2i size);
  // Into the framebuffer of that name, which must be at least as large, by a blit.
  void Resolve(GLuint framebuffer) const;
  // To GL_TEXTURE_2D_MULTISAMPLE of the active unit, if readable.
  void BindSamples() const;

 private:
  void Allocate(Vec2i size);
  void AllocateColor(Vec2i size);

  PFNGLTEXSTORAGE2DMULTISAMPLEPROC storeReadable_;  // or none
  GLenum colorFormat_;
  Vec2i size_{0};
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlTexture readableColor_;
  GlRenderbuffer depth_;
};

}  // namespace tuppence

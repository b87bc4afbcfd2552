#include "engine/host/gl/sampled_target.h"

#include <stdexcept>

#include "engine/host/gl/gl_capabilities.h"
#include "engine/host/gl/gl_renderer.h"

namespace tuppence {
namespace {

// Every frame clears and tests the depth of four samples a pixel, and at 16 bits that traffic is half.
// The camera's 120 units of depth then come in steps of 2 thousandths, finer than the gap between any two
// surfaces that must not meet; a print laid on a face is drawn after it and passes the test where their
// depths round alike.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT16;
constexpr GLenum kReadableFormat = GL_RGBA8;

PFNGLTEXSTORAGE2DMULTISAMPLEPROC FindReadableStorage() {
  if (!IsCoreIn(3, 1)) return nullptr;
  GLint most = 0;
  glGetInternalformativ(GL_TEXTURE_2D_MULTISAMPLE, kReadableFormat, GL_SAMPLES, 1, &most);
  if (most < GlRenderer::kSamples) return nullptr;
  return reinterpret_cast<PFNGLTEXSTORAGE2DMULTISAMPLEPROC>(FindFunction("glTexStorage2DMultisample"));
}

// To the bound framebuffer.
void Attach(GLuint buffer, GLenum attachment, GLenum format, Vec2i size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, GlRenderer::kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

SampledTarget::SampledTarget(GLenum blitFormat, Storage storage)
    : storeReadable_(storage == Storage::ReadableIfOffered ? FindReadableStorage() : nullptr),
      colorFormat_(readable() ? kReadableFormat : blitFormat) {}

GLenum SampledTarget::WindowColorFormat() {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                        &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void SampledTarget::Bind(Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (size != size_) Allocate(size);
}

void SampledTarget::Resolve(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SampledTarget::BindSamples() const { glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readableColor_); }

// New buffers rather than new storage for the old ones, which a driver may keep beside it.
void SampledTarget::Allocate(Vec2i size) {
  AllocateColor(size);
  depth_.Renew();
  Attach(depth_, GL_DEPTH_ATTACHMENT, kDepthFormat, size);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  size_ = complete ? size : Vec2i(0);
  if (!complete) throw std::runtime_error("cannot draw a picture of that size");
}

void SampledTarget::AllocateColor(Vec2i size) {
  if (!readable()) {
    color_.Renew();
    Attach(color_, GL_COLOR_ATTACHMENT0, colorFormat_, size);
    return;
  }
  readableColor_.Renew();
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readableColor_);
  // Fixed sample locations, as a renderbuffer's depth beside it needs.
  storeReadable_(GL_TEXTURE_2D_MULTISAMPLE, GlRenderer::kSamples, colorFormat_, size.x, size.y, GL_TRUE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, readableColor_, 0);
}

}  // namespace tuppence

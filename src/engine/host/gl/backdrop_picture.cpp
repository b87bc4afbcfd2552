/*
 * Keeps a resolved copy of the drawn backdrop and tells, by comparing all the recorded inputs,
 * whether it still matches a draw list. Shows must come first in a frame, as it records the sight
 * that HeldStill compares and Keep files as the shown one.
 */
#include "engine/host/gl/backdrop_picture.h"

#include <stdexcept>
#include <utility>

namespace tuppence {
namespace {

// That of the bound draw framebuffer's colour, which a resolve into the picture must share.
GLenum DrawnColorFormat() {
  GLint alphaBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                        GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

void BackdropPicture::Sight::Take(const DrawList& list) {
  screenSize = list.screenSize;
  column = list.column;
  viewProjection = list.viewProjection;
  toViewer = list.toViewer;
  backgroundTop = list.backgroundTop;
  backgroundBottom = list.backgroundBottom;
  draws.clear();
  decalVersions.clear();
  instances.clear();
  blendWeights.clear();
  for (const std::vector<MeshDraw>* layer : {&list.backdrop.opaque, &list.backdrop.seeThrough}) {
    // A copy of the draw, as its offsets are rewritten to count from the backdrop's own first
    // instance and weight. Draws at instances 40 (three of them) and 90 are stored at 0 and 3, so
    // other meshes that come or go in the list do not make the sight differ.
    for (MeshDraw draw : *layer) {
      const auto first = list.instances.begin() + draw.firstInstance;
      draw.firstInstance = static_cast<int>(instances.size());
      instances.insert(instances.end(), first, first + draw.instanceCount);
      if (draw.style.firstWeight >= 0) {
        const auto weights = list.blendWeights.begin() + draw.style.firstWeight;
        draw.style.firstWeight = static_cast<int>(blendWeights.size());
        blendWeights.insert(blendWeights.end(), weights, weights + std::ssize(draw.style.mesh->blendShapes));
      }
      // One entry a draw, as a decal's pixels can change while the draw still names the same
      // texture.
      decalVersions.push_back(draw.style.decal ? draw.style.decal->version : 0);
      draws.push_back(draw);
    }
  }
}

bool BackdropPicture::Shows(const DrawList& list) {
  // The swap also hands the oldest sight's vectors to Take, which overwrites every field and
  // reuses their memory.
  std::swap(before_, asked_);
  asked_.Take(list);
  return built_ && asked_ == shown_;
}

void BackdropPicture::Keep() {
  GLint drawn = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  const GLenum format = DrawnColorFormat();
  const Vec2i size = asked_.screenSize;
  // A multisampled blit demands equal formats and areas.
  if (!built_ || size != shown_.screenSize || format != format_) Allocate(size, format);
  // Only after Allocate, since the test above needs the old size.
  shown_ = asked_;
  built_ = true;

  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds both the read and the draw target again, so that drawing goes on where it was.
  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

// A new texture rather than new storage for the old one, which a driver may keep beside it.
void BackdropPicture::Allocate(Vec2i size, GLenum format) {
  // Stays false if the check below throws, so Shows cannot vouch for a picture that was never
  // filled.
  built_ = false;
  format_ = format;
  texture_.Renew();
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  // Painted texel for pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Renew gave the texture a new name, so it has to be attached again.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot keep a picture of that size");
  }
}

}  // namespace tuppence

/*
 * Renders the running engine's scene without a window and hands it back as a Picture. Capture
 * makes the surface's own EGL context current, fits a single-sampled framebuffer to the Screen,
 * has the renderer draw by way of the multisampled target, and reads the pixels back. The GL
 * objects live in State beside that context, which must be current whenever they are made, used or
 * deleted.
 */
#include "engine/host/gl/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/host/gl/gl_objects.h"
#include "engine/host/gl/gl_renderer.h"
#include "engine/host/gl/sampled_target.h"

namespace tuppence {
namespace {

// The display is left initialised, because every context in the process shares it.
class EglContext {
 public:
  EglContext() {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      // No surface is ever bound to this context, so it needs no config to match one.
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (context_ == EGL_NO_CONTEXT || !MakeCurrent()) {
      throw std::runtime_error("OpenGL ES 3.0 is not available for drawing off screen");
    }
  }
  ~EglContext() {
    // Let go of first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  bool MakeCurrent() const { return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

// GL gives the bottom row first.
Picture ReadPicture(Vec2i size) {
  // At four bytes a pixel each row is a multiple of GL's default pack alignment of 4, so the rows
  // come without padding.
  const std::ptrdiff_t rowBytes = 4l * size.x;
  Picture picture{size, std::vector<std::uint8_t>(rowBytes * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
  // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return picture;
}

}  // namespace

struct OffscreenSurface::State {
  State(SeparateStages::Pairing pairing, SampledTarget::Storage storage)
      : renderer(pairing), sampled(GL_RGBA8, storage) {}

  void Resize(Vec2i newSize);

  // Declared first, so that it is current before the members below make their GL objects and is
  // destroyed after them.
  EglContext context;
  GlRenderer renderer;
  Vec2i size{0};
  SampledTarget sampled;
  GlFramebuffer resolved;
  GlRenderbuffer resolvedColor;
};

OffscreenSurface::OffscreenSurface(SeparateStages::Pairing pairing, SampledTarget::Storage storage)
    : state_(std::make_unique<State>(pairing, storage)) {}

// Another context may be current by now, and the members' GL names must be deleted in their own.
OffscreenSurface::~OffscreenSurface() { state_->context.MakeCurrent(); }

Picture OffscreenSurface::Capture() {
  State& state = *state_;
  const Vec2i size = Global<Screen>().size;
  state.context.MakeCurrent();
  if (size != state.size) state.Resize(size);

  state.renderer.Render(state.sampled, state.resolved, Redraw::Always);
  return ReadPicture(size);
}

void OffscreenSurface::State::Resize(Vec2i newSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, newSize.x, newSize.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // A size of zero after a failure makes the next Capture allocate again rather than draw into an
  // incomplete framebuffer.
  size = complete ? newSize : Vec2i(0);
  if (!complete) throw std::runtime_error("cannot draw a picture of that size");
}

}  // namespace tuppence

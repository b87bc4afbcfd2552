#include "engine/host/window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/host/heap.h"

namespace tuppence {
namespace {

// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.9f;
constexpr Vec2i kSmallestSize{180, 320};

// The display stays open: closing it would unload the driver that the window is about to need.
bool HasGraphicsDriver() {
  SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  return eglInitialize(display, nullptr, nullptr) == EGL_TRUE;
}

// Each hint gives way to the environment variable of its name.
SdlSubsystem StartVideo() {
  // Left to itself, SDL would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm");
  // In software GLX shows a frame some 10 ms sooner than EGL. But without a driver it ends the process,
  // where EGL fails in a way that we can report.
  if (!HasGraphicsDriver()) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger then arrives as the mouse, so fingers need no handling of their own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

Vec2i FittedToDisplay(Vec2i size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(usable.w, usable.h) * kLargestShareOfDisplay / Vec2(size);
  return glm::round(Vec2(size) * std::min({room.x, room.y, 1.f}));
}

std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

Window::Window(const Settings& settings)
    : video_(StartVideo()), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  Heap::KeepFramesAndGiveBackSizes();
  if (!video_.started()) throw Failure("there is no display to open a window on");
  const Vec2i size = settings.fitDisplay ? FittedToDisplay(settings.size) : settings.size;
  if (!Open(settings.title, size)) {
    throw Failure("this display has no OpenGL ES 3.0");
  }
  const Vec2i smallest = glm::min(size, kSmallestSize);
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(settings.verticalSync ? 1 : 0);
}

// The renderer draws into buffers of its own, so the window's need no depth and no samples.
bool Window::Open(const std::string& title, Vec2i size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  return context_ != nullptr;
}

void Window::SetIcon(const Sprite& sprite) {
  const Handle<Texture> page = sprite.texture();
  if (!page) return;
  std::vector<std::uint8_t> pixels = page->fetch();
  const Vec2i corner = glm::round(sprite.uv().min * Vec2(page->size));
  const Vec2i size = glm::round(sprite.uv().size() * Vec2(page->size));
  const int pitch = page->size.x * 4;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(&pixels[corner.y * pitch + corner.x * 4], size.x,
                                                         size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::Resize(Vec2i size) { SDL_SetWindowSize(window_.get(), size.x, size.y); }

Vec2i Window::pixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::ToScreenPoint(int x, int y) const {
  Vec2i size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Vec2(x, size.y - y) * Vec2(pixelSize()) / Vec2(size);
}

bool Window::isHidden() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

}  // namespace tuppence

#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "engine/host/sdl_subsystem.h"

struct SDL_Window;

namespace tuppence {

// A resizable window with a current OpenGL ES 3.0 context.
class Window {
 public:
  struct Settings {
    std::string title;
    Vec2i size;
    bool fitDisplay = true;  // shrink the size, keeping its shape, where the display is too small for it
    bool verticalSync = true;
  };

  // Throws std::runtime_error, with one line for the user, when there is no display or no OpenGL ES.
  explicit Window(const Settings& settings);

  void SetIcon(const Sprite& sprite);
  void Present();
  // As a user would drag its border, or a phone would turn. The pixel size follows once the events are read.
  void Resize(Vec2i size);

  // On a dense display there are more pixels than the window's size says.
  Vec2i pixelSize() const;
  // From the desktop's units, counted from the top left.
  Vec2 ToScreenPoint(int x, int y) const;
  bool isHidden() const;

 private:
  bool Open(const std::string& title, Vec2i size);

  SdlSubsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tuppence

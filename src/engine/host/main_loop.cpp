#include "engine/host/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/host/heap.h"

namespace tuppence {
namespace {

constexpr std::chrono::milliseconds kHiddenNap{100};
// The driver lets go of the buffers of the last size a few frames late.
constexpr int kFramesForOldSizeToGo = 10;

std::string_view NameOfKey(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) return "return";
  constexpr std::string_view kKeypad = "Keypad ";
  const std::string_view name = SDL_GetKeyName(key);
  return name.starts_with(kKeypad) ? name.substr(kKeypad.size()) : name;
}

void PassOnInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::Push(Input::PointerMoved{window.ToScreenPoint(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Push(Input::PointerPressed{window.ToScreenPoint(event.button.x, event.button.y)});
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Push(Input::PointerReleased{});
    case SDL_MOUSEWHEEL:
      return Input::Push(Input::WheelTurned{event.wheel.preciseY});
    case SDL_KEYDOWN:
      // A held key repeats only where that edits text; a shortcut would flicker.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
      return Input::Push(Input::KeyNamed(NameOfKey(event.key.keysym.sym)));
    case SDL_TEXTINPUT:
      return Input::Push(Input::TextTyped{event.text.text});
  }
}

}  // namespace

MainLoop::MainLoop(Window& window, Engine& engine, Pace pace)
    : window_(window), engine_(engine), pace_(pace) {}

bool MainLoop::Step() {
  for (SDL_Event event; SDL_PollEvent(&event);) React(event);
  if (quitting_) return false;

  engine_.SetPaused(window_.isHidden());
  if (window_.isHidden()) {
    std::this_thread::sleep_for(kHiddenNap);
  } else {
    RunFrame();
    if (pace_ == Pace::Steady) WaitForNextFrame();
  }
  return true;
}

void MainLoop::React(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quitting_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    pictureLost_ |=
        event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetFocused(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetFocused(false);
  } else {
    PassOnInput(event, window_);
  }
}

void MainLoop::RunFrame() {
  const Clock::time_point now = Clock::now();
  FollowSize();
  engine_.Frame(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());

  const bool mustDraw = std::exchange(pictureLost_, false) || pace_ == Pace::FlatOut;
  if (!renderer_.Render(target_, 0, mustDraw ? Redraw::Always : Redraw::IfChanged)) return;
  window_.Present();
}

// Once a new size has held, what the old one left free goes back: as a phone turns, the allocator would keep
// the room of the larger size for good.
void MainLoop::FollowSize() {
  Vec2i& size = Global<Screen>().size;
  size = window_.pixelSize();
  if (std::exchange(size_, size) != size) framesAtSize_ = 0;
  if (++framesAtSize_ == kFramesForOldSizeToGo) Heap::GiveBackFreeMemory();
}

// Vertical sync is no pacemaker: it may be missing or faster than we want, and an unchanged frame skips it.
void MainLoop::WaitForNextFrame() {
  const auto period =
      Clock::duration(std::chrono::seconds(1)) / std::max(Global<Screen>().targetFrameRate, 1);
  nextFrame_ = std::max(nextFrame_ + period, Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace tuppence

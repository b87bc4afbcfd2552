#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

// One pointer (the mouse or the first finger) and the keyboard. Positions are screen points.
namespace tuppence::Input {

struct PointerMoved {
  Vec2 position;
};
struct PointerPressed {
  Vec2 position;
};
struct PointerReleased {};
struct WheelTurned {
  float notches;  // positive away from the user
};
struct KeyPressed {
  std::string name;  // in lower case: "a", "7", "-", "space", "backspace", "return", "left", ...
};
struct TextTyped {
  std::string text;
};
using DeviceEvent =
    std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed, TextTyped>;

// Takes the name in any case.
KeyPressed KeyNamed(std::string_view name);

// For the host. A frame takes at most one press or release, so even the quickest tap is seen.
void Push(DeviceEvent event);
// For the engine: takes this frame's events.
void BeginFrame();

Vec2 pointerPosition();
bool pointerHeld();
bool pointerWentDown();
bool pointerWentUp();
float wheel();

// The interface sees a press first, and claims it when it lands on a control or a backdrop.
void ClaimPress();
// A press went down in this frame and the interface did not claim it.
bool worldPressed();

// While something is being typed, keys are no shortcuts: KeyWentDown sees none in the next frame.
void ClaimKeys();
bool KeyWentDown(std::string_view name);
std::span<const std::string> pressedKeys();
std::string_view typedText();

}  // namespace tuppence::Input

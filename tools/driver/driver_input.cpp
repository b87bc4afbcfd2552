/*
 * Turns presses, keys, text and clicks into device events for the engine. Each event is pushed
 * first and then given one frame, so a click, being a press and a release, takes two. Callers
 * speak in window pixels from the top left; Flipped converts on the way in and, for Aim, on the
 * way out.
 */
#include "driver/driver.h"
#include "driver/game_probe.h"
#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"

namespace tuppence {
namespace {

// Turns window pixels into screen points, and back.
Vec2 Flipped(Vec2 point) { return {point.x, static_cast<float>(Global<Screen>().size.y) - point.y}; }

void Send(Driver& driver, Input::DeviceEvent event) {
  Input::Push(std::move(event));
  driver.RunFrames(1);
}

void ClickAt(Driver& driver, Vec2 position) {
  driver.Press(position);
  driver.Release();
}

}  // namespace

void Driver::Press(Vec2 position) { Send(*this, Input::PointerPressed{Flipped(position)}); }
void Driver::Move(Vec2 position) { Send(*this, Input::PointerMoved{Flipped(position)}); }
void Driver::Release() { Send(*this, Input::PointerReleased{}); }
void Driver::TurnWheel(float notches) { Send(*this, Input::WheelTurned{notches}); }
void Driver::Key(std::string_view name) { Send(*this, Input::KeyNamed(name)); }
void Driver::Type(std::string_view text) { Send(*this, Input::TextTyped{std::string(text)}); }

// Without a point to aim at, as for an empty pile in play, nothing is pressed and no frame runs.
void Driver::Tap(int cell) {
  if (const auto point = Aim(cell)) ClickAt(*this, *point);
}

void Driver::Click(std::string_view control) { ClickAt(*this, Flipped(GameProbe::CenterOfControl(control))); }

std::optional<Vec2> Driver::Aim(int cell) const {
  const auto point = GameProbe::VisiblePointOfPile(cell);
  return point ? std::optional(Flipped(*point)) : std::nullopt;
}

}  // namespace tuppence

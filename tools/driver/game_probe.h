#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

// Questions about the running game. Points are screen points.
namespace tuppence::GameProbe {

// No scene change, flight, box change, obstacle move or pending result is left, no reward is in the air, and
// no popup or booster button is changing shape.
bool IsSettled();

// One that the interface leaves free, if any; empty for an empty pile, except in the editor. Throws when
// there is no such pile, or when others cover all of it.
std::optional<Vec2> VisiblePointOfPile(int index);

// Throws when no control of that name is within reach of a press.
Vec2 CenterOfControl(std::string_view name);

}  // namespace tuppence::GameProbe

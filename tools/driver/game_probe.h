#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

// Questions about the running game. Points are screen points.
namespace tuppence::GameProbe {

// No scene change, flight, box change, obstacle move or pending result is left.
bool IsSettled();

// Empty for an empty pile. Throws when there is no such pile, or when others cover all of it.
std::optional<Vec2> VisiblePointOfPile(int cell);

// Throws when no control of that name is visible.
Vec2 CenterOfControl(std::string_view name);

}  // namespace tuppence::GameProbe

#include "driver/game_probe.h"

#include <stdexcept>
#include <string>

#include "engine/scene/scenes.h"

namespace tuppence::GameProbe {

bool IsSettled() { return !Scenes::isLoading(); }

std::optional<Vec2> VisiblePointOfPile(int) { throw std::runtime_error("there is no board"); }

Vec2 CenterOfControl(std::string_view name) {
  throw std::runtime_error("no control '" + std::string(name) + "' is visible");
}

}  // namespace tuppence::GameProbe

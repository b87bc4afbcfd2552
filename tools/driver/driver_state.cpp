#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"

namespace tuppence {

using nlohmann::json;

json Driver::State() const {
  return {{"scene", Scenes::activeName()}, {"level", Prefs::GetInt("SelectedLevelIndex", 1)},
          {"errors", errorCount()},        {"popups", json::array()},
          {"controls", json::array()},     {"board", nullptr}};
}

}  // namespace tuppence

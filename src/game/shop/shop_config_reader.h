#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "game/shop/shop_config.h"

namespace tuppence {

// A member that is left out keeps its default. One of the wrong type is logged, and nothing is returned.
std::optional<ShopConfig> ReadShopConfig(const nlohmann::json& json);

// From assets/config/Shop.json; without offers when that cannot be read.
ShopConfigContainer LoadShopConfigContainer();

}  // namespace tuppence

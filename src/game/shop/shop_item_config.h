#pragma once

#include <string>
#include <vector>

namespace tuppence {

// One of the things that an offer grants.
struct ShopItemConfig {
  std::string itemName;
  std::string itemID;
  std::string spriteName;
  bool isLimited = false;  // granted once per account
  int amount = 0;

  ShopItemConfig CloneConfig() const { return *this; }
};

using ShopItems = std::vector<ShopItemConfig>;

}  // namespace tuppence

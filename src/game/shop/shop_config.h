#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shop/shop_offer_config.h"

namespace tuppence {

struct ShopPageSectionConfig {
  enum class SectionLayout { Vertical, Horizontal, Grid };

  static constexpr float kNoRotation = -1;

  std::string sectionName;
  std::string prefabName;
  SectionLayout layout = SectionLayout::Vertical;
  float rotationDuration = kNoRotation;  // seconds
  int maxItemPerRotation = -1;
  int gridMaxHorizontalCellCount = 3;
  std::vector<ShopOfferConfig> allOffers;

  // In Unix seconds, fixed by the first look at it; 0 for a section that does not rotate.
  std::int64_t endOfRotation() const;
  void ResetEndOfRotation() const;
  std::string cachedOffers() const;
  void SetCachedOffers(std::string offers) const;
};

struct ShopPageConfig {
  enum class PageLayout { Vertical, Horizontal };

  std::string pageName;
  std::string prefabName;
  PageLayout layout = PageLayout::Vertical;
  std::vector<ShopPageSectionConfig> allSections;
};

// The whole shop: pages of sections of offers.
struct ShopConfig {
  std::vector<std::string> shopItemIDs;
  std::vector<std::string> shopOfferIDs;
  std::vector<ShopPageConfig> allPages;
};

struct ShopConfigContainer {
  ShopConfig config;
};

}  // namespace tuppence

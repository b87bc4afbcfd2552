/*
 * Turns the shop's JSON into configuration structs. ReadShopConfig reads the top level, and the
 * library calls the from_json overloads down through pages, sections, offers and items. An
 * exception at any depth ends up in ReadShopConfig's single catch, so one bad member rejects the
 * whole configuration.
 */
#include "game/shop/shop_config_reader.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace tuppence {

using nlohmann::json;

// The field's present value serves as the fallback, so the defaults are the initialisers in the
// structs. An explicit null is not a missing member: it is converted like any value, and throws
// for a string or a number.
template <class T>
static void Read(const json& object, const char* name, T& field) {
  field = object.value(name, field);
}

// The JSON library finds these by their name, so they cannot be in an unnamed namespace.

static void from_json(const json& object, ShopItemConfig& item) {
  Read(object, "ItemName", item.itemName);
  Read(object, "ItemID", item.itemID);
  Read(object, "SpriteName", item.spriteName);
  Read(object, "IsLimited", item.isLimited);
  Read(object, "Amount", item.amount);
}

static void from_json(const json& object, ShopOfferConfig& offer) {
  Read(object, "OfferName", offer.offerName);
  Read(object, "OfferID", offer.offerID);
  Read(object, "AndroidItemID", offer.androidItemID);
  Read(object, "IOSItemID", offer.iosItemID);
  Read(object, "AdjustToken", offer.adjustToken);
  Read(object, "IsFree", offer.isFree);
  Read(object, "IsRewarded", offer.isRewarded);
  Read(object, "UsesInGameCurrency", offer.usesInGameCurrency);
  Read(object, "InGameCurrencyAmount", offer.inGameCurrencyAmount);
  Read(object, "IsLimited", offer.isLimited);
  Read(object, "OfferDuration", offer.offerDuration);
  Read(object, "ExpireDateString", offer.expireDateString);
  Read(object, "PrerequisiteOffers", offer.prerequisiteOffers);
  Read(object, "SpriteName", offer.spriteName);
  Read(object, "PrefabName", offer.prefabName);
  Read(object, "HideInShop", offer.hideInShop);
  Read(object, "CalloutString", offer.calloutString);
  Read(object, "BonusPercentage", offer.bonusPercentage);
  // A missing or unreadable colour becomes white and does not reject the configuration, but a
  // member that is not a string still throws.
  offer.themeColor = ParseHtmlColor(object.value("ThemeColor", "")).value_or(kWhite);
  Read(object, "AllItems", offer.allItems);
}

static void from_json(const json& object, ShopPageSectionConfig& section) {
  Read(object, "SectionName", section.sectionName);
  Read(object, "PrefabName", section.prefabName);
  // The library by default reads an enum from its number, so 2 means Grid and the order of the
  // enumerators is part of the format.
  Read(object, "Layout", section.layout);
  Read(object, "RotationDuration", section.rotationDuration);
  Read(object, "MaxItemPerRotation", section.maxItemPerRotation);
  Read(object, "GridMaxHorizontalCellCount", section.gridMaxHorizontalCellCount);
  Read(object, "AllOffers", section.allOffers);
}

static void from_json(const json& object, ShopPageConfig& page) {
  Read(object, "PageName", page.pageName);
  Read(object, "PrefabName", page.prefabName);
  Read(object, "Layout", page.layout);
  Read(object, "AllSections", page.allSections);
}

std::optional<ShopConfig> ReadShopConfig(const json& object) {
  try {
    // Filled as a local, so a failure halfway never hands out a partly read configuration.
    ShopConfig config;
    Read(object, "ShopItemIDs", config.shopItemIDs);
    Read(object, "ShopOfferIDs", config.shopOfferIDs);
    Read(object, "AllPages", config.allPages);
    return config;
  } catch (const json::exception& error) {
    Log::Error("[SHOP] The configuration cannot be read: {}", error.what());
    return std::nullopt;
  }
}

ShopConfigContainer LoadShopConfigContainer() {
  // A missing asset becomes a JSON null, which is no object. Read throws on it, the error is
  // logged, and an empty configuration results.
  return {ReadShopConfig(LoadConfigAsset("Shop").value_or(nullptr)).value_or(ShopConfig{})};
}

}  // namespace tuppence

#pragma once

#include <string_view>

// The items of the shop's configuration that the game knows.
namespace tuppence::ItemIDs {

inline constexpr std::string_view kNoAds = "no_ads";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kInfiniteLife = "infinite_life";  // its amount is in seconds
inline constexpr std::string_view kCoinPicker = "booster_coin_picker";
inline constexpr std::string_view kDoubleHolder = "booster_double_coin_holder";
inline constexpr std::string_view kExtraHolder = "booster_extra_holder";

}  // namespace tuppence::ItemIDs

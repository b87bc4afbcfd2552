/*
 * Reads each setting from the remote config manager at the moment of the call and passes along the
 * default that holds when the setting is absent. Coin amounts go through CoinAmount, which raises
 * negative values to 0, while counts, times, speeds and texts are returned as they come.
 */
#include "game/foundation/mosk_remote_config.h"

#include <algorithm>

#include "sdk/core/mosk_core.h"

namespace tuppence::MoskRemoteConfig {
namespace {

// Asked for on every read, so this file holds no reference or state of its own.
mosk::IRemoteConfigManager& Remote() { return mosk::MoskCore::remoteConfigManager(); }

// A negative price would pay the buyer.
int CoinAmount(std::string_view key, int fallback) { return std::max(Remote().GetInt(key, fallback), 0); }

}  // namespace

// Zero and negative values are passed on here, so a caller that divides by this or counts down
// from it must allow for them.
int noAdsPopupFrequency() { return Remote().GetInt("no_ads_popup_frequency", 5); }
int heartGenerateTime() { return Remote().GetInt("heart_generate_time", 1800); }

int coinPerLevel() { return CoinAmount(" coin_per_level", 10); }  // the blank is part of the key
int boosterCoinPickerPrice() { return CoinAmount("booster_coin_picker_price", 345); }
int boosterDoubleCoinHolderPrice() { return CoinAmount("booster_double_coin_holder_price", 285); }
int boosterExtraHolderPrice() { return CoinAmount("booster_extra_holder_price", 225); }
int keepPlayingPrice() { return CoinAmount("keep_playing_price", 250); }
int keepPlayingPriceTNT() { return CoinAmount("keep_playing_price_tnt", 100); }

float timeScaleMax() { return Remote().GetFloat("time_scale_max", 1.8f); }
float timeScaleIncrement() { return Remote().GetFloat("time_scale_increment", 0.35f); }
float timeScaleTapDelay() { return Remote().GetFloat("time_scale_tap_delay", 0.5f); }
float timeScaleNormalizeSpeed() { return Remote().GetFloat("time_scale_normalize_speed", 1); }

// These come back as kUnset when unset, so compare with that before parsing.
std::string levelOrder() { return Remote().GetString("level_order", kUnset); }
std::string loopLevelOrder() { return Remote().GetString("loop_level_order", kUnset); }
std::string GetAllLevelsString() { return Remote().GetString("all_levels_json", kUnset); }

}  // namespace tuppence::MoskRemoteConfig

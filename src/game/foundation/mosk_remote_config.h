#pragma once

#include <string>
#include <string_view>

// The game's remote settings. Nothing is cached, so a value that arrives late holds from the next read on.
namespace tuppence::MoskRemoteConfig {

int noAdsPopupFrequency();
int heartGenerateTime();  // seconds for each life

// In coins.
int coinPerLevel();
int boosterCoinPickerPrice();
int boosterDoubleCoinHolderPrice();
int boosterExtraHolderPrice();
int keepPlayingPrice();
int keepPlayingPriceTNT();

// How quick taps speed the game up.
float timeScaleMax();
float timeScaleIncrement();
float timeScaleTapDelay();
float timeScaleNormalizeSpeed();

// What the texts below read as when they are not set.
inline constexpr std::string_view kUnset = "null";

std::string levelOrder();
std::string loopLevelOrder();
std::string GetAllLevelsString();

}  // namespace tuppence::MoskRemoteConfig

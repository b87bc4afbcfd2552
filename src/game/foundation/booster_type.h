/*
 * Lists the boosters; their values, 0 to 2, serve as array indexes.
 */
#pragma once

namespace tuppence {

enum class BoosterType { ExtraBuffer, DoubleHolder, CoinPicker };

inline constexpr int kBoosterTypeCount = 3;

}  // namespace tuppence

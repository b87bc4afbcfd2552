#pragma once

#include "sdk/common/adverts.h"

// What the player's adverts have earned so far, and the tiers of it that have been reported.
namespace tuppence::mosk::AdLtv {

double totalAdLtv();
int lastSentLtvThreshold();
// The revenue of one tier.
float adLtvThresholdIncrements();

// Adds the revenue, and sends "AdLTVTier" for each tier that the total has passed.
void OnAdImpressionSuccess(const ImpressionData& data);

}  // namespace tuppence::mosk::AdLtv

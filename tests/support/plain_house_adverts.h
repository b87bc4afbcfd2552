/*
 * Registers one template per advert format, each with a HouseAdvert that does the work and a
 * PlainAdvert that remembers the format. AdvertOnScreen then finds a shown advert through the
 * tracked PlainAdverts, so registration must come before an advert is asked for.
 */
#pragma once

#include "engine/core/tracked.h"
#include "engine/scene/resources.h"
#include "services/mediation/house_mediation_service.h"

// House adverts without looks, for the layers below the content.
namespace tuppence {

inline constexpr float kPlainRewardedSeconds = 2;

struct PlainAdvert : Component, Tracked<PlainAdvert> {
  services::AdFormat format{};
};

inline void RegisterPlainHouseAdverts() {
  using enum services::AdFormat;
  for (const auto format : {Interstitial, Rewarded, Banner}) {
    Resources::AddTemplate(
        services::HouseMediationService::TemplatePath(format), [format](SceneObject& root) {
          root.Add<PlainAdvert>().format = format;
          // Rewarded adverts get two seconds, the other two formats zero.
          root.Add<services::HouseAdvert>().seconds = format == Rewarded ? kPlainRewardedSeconds : 0;
        });
  }
}

inline Handle<services::HouseAdvert> AdvertOnScreen(services::AdFormat format) {
  Handle<services::HouseAdvert> found;
  PlainAdvert::ForEach([&](PlainAdvert& advert) {
    // Skips adverts that are hidden or about to be destroyed. With several matches the last one
    // visited wins; with none the handle stays empty.
    if (advert.format == format && advert.isActive() && !advert.object().isDoomed()) {
      found = advert.object().Get<services::HouseAdvert>();
    }
  });
  return found;
}

}  // namespace tuppence

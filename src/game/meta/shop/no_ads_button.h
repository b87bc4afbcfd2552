#pragma once

#include "engine/scene/component.h"

namespace tuppence {

// Shows its object from the installation's first interstitial until no-ads is bought.
class NoAdsButton final : public Component {
 public:
  static bool isEnabled();

  void Awake() override;
  void SetActive();
};

}  // namespace tuppence

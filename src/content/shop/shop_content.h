#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

// The store, its sheet, and the shop's popups.
void RegisterShopContent();
// For the game scene: the shop controller, the grant handler and the advert policy.
void AddShopAndAdverts();

// The templates.
void BuildIAPPopup(SceneObject& root);
void BuildNoAdsPopup(SceneObject& root);
void BuildStoreSheet(SceneObject& root);

}  // namespace tuppence

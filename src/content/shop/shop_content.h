#pragma once

#include "engine/scene/scene_object.h"

namespace tuppence {

class IAPPurchaseCompleteHandler;
class Level;

// The store, its sheet, and the shop's popups.
void RegisterShopContent();
// For the game scene: the shop controller, the grant handler and the advert policy. The grant handler is
// returned, to be given the level.
IAPPurchaseCompleteHandler& AddShopAndAdverts();

// The templates. The shop's opens over the game scene, and is registered with it.
void BuildIAPPopup(SceneObject& root, Level& level);
void BuildNoAdsPopup(SceneObject& root);
void BuildStoreSheet(SceneObject& root);

}  // namespace tuppence

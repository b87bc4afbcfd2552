/*
 * Registers the store service and the shop's templates, and sets up the shop objects that a game
 * scene needs. The two controllers are made only if no Instance exists yet, so repeated calls
 * share them.
 */
#include "content/shop/shop_content.h"

#include "engine/scene/resources.h"
#include "game/meta/ads/ads_controller.h"
#include "game/meta/shop/iap_purchase_complete_handler.h"
#include "game/shop/shop_config_reader.h"
#include "game/shop/shop_controller.h"
#include "services/store/local_store_service.h"

namespace tuppence {

void RegisterShopContent() {
  Provide<services::IStoreService>(std::make_unique<services::LocalStoreService>());
  Resources::AddTemplate(services::StoreSheet::kTemplate, BuildStoreSheet);
  Resources::AddTemplate("NoAdsPopup", BuildNoAdsPopup);
}

IAPPurchaseCompleteHandler& AddShopAndAdverts() {
  if (!ShopController::Instance) {
    auto& shop = SceneObject::Create("ShopController").Add<ShopController>(LoadShopConfigContainer());
    shop.pendingScreenPrefab = Resources::Load("PurchaseProcessingPanel");
  }
  if (!AdsController::Instance) {
    SceneObject::Create("AdsController").Add<AdsController>(AdsController::LoadShowLogic());
  }
  // Made anew on each call, unlike the controllers, because the caller gives it the level.
  return SceneObject::Create("GrantHandler").Add<IAPPurchaseCompleteHandler>();
}

}  // namespace tuppence

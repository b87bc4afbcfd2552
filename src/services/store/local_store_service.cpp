/*
 * Sells from a product table that is filled once, in the constructor. A purchase looks its product
 * up there and shows a sheet, whose answer goes to the caller's callback; an unknown id, or a
 * purchase while sheet_ is set, is answered with false.
 */
#include "services/store/local_store_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/resources.h"
#include "services/service.h"

namespace tuppence::services {

LocalStoreService::LocalStoreService() {
  // A catalogue that does not load becomes a null json, on which at() throws, so it is logged
  // below like a malformed one. Products read before a bad entry stay on sale.
  const nlohmann::json catalogue = LoadConfigAsset("Store").value_or(nullptr);
  try {
    for (const nlohmann::json& product : catalogue.at("products")) {
      products_.emplace(product.at("id"), Product{product.at("title"), product.at("price")});
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Error("[STORE] The list of products cannot be read: {}", error.what());
  }
}

std::string LocalStoreService::PriceText(const std::string& productId) const {
  const auto product = products_.find(productId);
  return product == products_.end() ? "" : product->second.price;
}

void LocalStoreService::Purchase(const std::string& productId, Object& owner, PurchaseResult result) {
  const auto product = products_.find(productId);
  if (sheet_ || product == products_.end()) {
    Log::Warning("[STORE] '{}' {}", productId, sheet_ ? "comes during another purchase" : "is not on sale");
    Later(owner, [result] { result(false); });
    return;
  }
  sheet_ = Instantiate<StoreSheet>(Resources::Load(StoreSheet::kTemplate));
  KeepAcrossScenes(sheet_->object());
  sheet_->productText->SetText(product->second.title);
  sheet_->priceText->SetText(product->second.price);
  sheet_->Answered.Subscribe(owner, std::move(result));
}

}  // namespace tuppence::services

#pragma once

#include <map>

#include "services/store/store_service.h"
#include "services/store/store_sheet.h"

namespace tuppence::services {

// A store that charges nothing: it sells the products of assets/config/Store.json to whoever confirms.
class LocalStoreService final : public IStoreService {
 public:
  LocalStoreService();

  std::string PriceText(const std::string& productId) const override;
  void Purchase(const std::string& productId, Object& owner, PurchaseResult result) override;

 private:
  struct Product {
    std::string title;
    std::string price;
  };

  std::map<std::string, Product> products_;
  Handle<StoreSheet> sheet_;
};

}  // namespace tuppence::services

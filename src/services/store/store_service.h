#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace tuppence::services {

// The platform's store, which knows what its products cost and takes the player's money.
class IStoreService {
 public:
  using PurchaseResult = std::function<void(bool obtained)>;

  virtual ~IStoreService() = default;

  // As the player should read it, currency and all. Empty for a product that is not on sale.
  virtual std::string PriceText(const std::string& productId) const = 0;
  // Answers once. Only one purchase can be under way; another meanwhile is not obtained.
  virtual void Purchase(const std::string& productId, Object& owner, PurchaseResult result) = 0;
};

}  // namespace tuppence::services

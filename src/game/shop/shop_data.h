#pragma once

#include <string>
#include <vector>

#include "game/shop/shop_offer_config.h"
#include "toolkit/extensions/time_extensions.h"

namespace tuppence {

// The stored record of every offer that the player has taken.
class ShopData {
 public:
  struct TransactionData {
    std::string offerID;
    Date completedAt;
  };
  struct TransactionsContainer {
    std::vector<TransactionData> allTransactions;
  };
  // A stored transaction whose offer the shop still knows.
  struct Transaction {
    ShopOfferConfig offer;
    Date completedAt;
  };

  // A damaged record is moved to a key of its own, for support to look at, and the list starts empty.
  void Load();
  // Stores it at once.
  void AddTransaction(std::string offerID);

  TransactionsContainer transactionsContainer;

 private:
  void Save() const;
};

}  // namespace tuppence

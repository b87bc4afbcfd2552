/*
 * Keeps the player's taken offers in memory and mirrors them in Prefs as one JSON text. Load
 * replaces the list in memory with the stored one, while AddTransaction appends to it and has Save
 * write the whole list again. Load must therefore come before the first AddTransaction, or that
 * save would replace the earlier purchases.
 */
#include "game/shop/shop_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace tuppence {
namespace {

using nlohmann::json;

constexpr std::string_view kKey = "mosk-shop-data";

std::optional<ShopData::TransactionsContainer> ReadTransactions(std::string_view text) {
  // Text that does not parse becomes a JSON null, in which find reaches end(), so it is refused
  // like a missing list.
  const json root = ParseJson(text).value_or(nullptr);
  const auto list = root.find("allTransactions");
  if (list == root.end() || !list->is_array()) return std::nullopt;

  ShopData::TransactionsContainer container;
  for (const json& entry : *list) {
    const auto id = entry.find("OfferID");
    // One entry without a proper id refuses the whole list, so a partly read record is never saved
    // over the full one.
    if (id == entry.end() || !id->is_string()) return std::nullopt;
    // Nothing depends on the date, so a purchase counts without one.
    const json date = entry.value("CompletedAt", json());
    container.allTransactions.push_back(
        {*id, date.is_string() ? TimeExtensions::DateFromPrefString(date.get<std::string>()) : kZeroDate});
  }
  return container;
}

void SetAside(Prefs::Value damaged) {
  std::string aside = fmt::format("{}-damaged", kKey);
  // Earlier damaged records are not overwritten: the suffixes run -damaged, -damaged-2, -damaged-3
  // until a key is free.
  for (int n = 2; Prefs::HasKey(aside); ++n) aside = fmt::format("{}-damaged-{}", kKey, n);
  Log::Warning("[SHOP] '{}' is damaged, and is kept as '{}'", kKey, aside);
  // The copy is stored before the original key is deleted, so the record exists under at least one
  // of them throughout.
  Prefs::Set(aside, std::move(damaged));
  Prefs::DeleteKey(kKey);
}

}  // namespace

void ShopData::Load() {
  transactionsContainer = {};
  const auto stored = Prefs::Get(kKey);
  if (!stored) return;
  if (auto container = ReadTransactions(Prefs::GetString(kKey))) {
    transactionsContainer = std::move(*container);
  } else {
    SetAside(*stored);
  }
}

void ShopData::AddTransaction(std::string offerID) {
  transactionsContainer.allTransactions.push_back(
      {std::move(offerID), std::chrono::floor<Ticks>(Time::utcNow())});
  Save();
}

void ShopData::Save() const {
  json list = json::array();
  for (const auto& [offerID, completedAt] : transactionsContainer.allTransactions) {
    list.push_back({{"OfferID", offerID}, {"CompletedAt", TimeExtensions::ToPrefString(completedAt)}});
  }
  Prefs::Set(kKey, json{{"allTransactions", list}}.dump());
}

}  // namespace tuppence

/*
 * Wraps a borrowed JSON value together with its path, so that each failed read ends in one
 * function that throws with the place in front. The document must outlive the wrappers, which hold
 * only a pointer into it.
 */
#include "game/levels/level_value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "game/levels/level_reader.h"

namespace tuppence {

LevelValue::LevelValue(const nlohmann::json& level, std::string_view key)
    : place_(fmt::format("\"{}\"", key)) {
  // A missing key leaves json_ null, and so does a level that is not an object, where find() gives
  // end().
  if (const auto found = level.find(key); found != level.end()) json_ = &*found;
}

LevelValue::LevelValue(const nlohmann::json* json, std::string place)
    : json_(json), place_(std::move(place)) {}

const LevelValue& LevelValue::Required() const {
  if (!isPresent()) Refuse("the key is missing");
  return *this;
}

std::vector<LevelValue> LevelValue::AsList() const {
  std::vector<LevelValue> items;
  if (!isPresent()) return items;
  if (!json_->is_array()) Refuse(fmt::format("expected an array, found {}", json_->type_name()));
  items.reserve(json_->size());
  for (const nlohmann::json& item : *json_) {
    // The size before the push is the index of this item, so nested lists build up places such as
    // "board"[3][0].
    items.push_back(LevelValue(&item, place_ + '[' + std::to_string(items.size()) + ']'));
  }
  return items;
}

int LevelValue::AsInt() const {
  if (!Required().json_->is_number())
    Refuse(fmt::format("expected an integer, found {}", json_->type_name()));
  // A double holds every int exactly, and a larger number without wrapping round.
  const auto number = json_->get<double>();
  // 3.0 passes as 3, while 2.5 is refused. The range test below must stay ahead of the cast, which
  // is undefined for a double that does not fit an int.
  if (number != std::trunc(number)) Refuse(fmt::format("expected an integer, found {}", number));
  if (std::abs(number) > std::numeric_limits<int>::max()) Refuse(fmt::format("{} is too large", number));
  return static_cast<int>(number);
}

int LevelValue::AsIntIn(int lowest, int highest, std::string_view what) const {
  const int number = AsInt();
  if (number < lowest || number > highest) {
    Refuse(fmt::format("{} {} is not in {}..{}", what, number, lowest, highest));
  }
  return number;
}

void LevelValue::Refuse(std::string_view why) const { throw LevelError(fmt::format("{}: {}", place_, why)); }

}  // namespace tuppence

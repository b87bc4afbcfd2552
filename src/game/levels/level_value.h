#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tuppence {

// A value in a level file that knows its place there. Reading it as something that it is not throws a
// LevelError which names that place.
class LevelValue {
 public:
  // The value of a key, which may be absent.
  LevelValue(const nlohmann::json& level, std::string_view key);

  bool isPresent() const { return json_ != nullptr; }
  const LevelValue& Required() const;

  // An absent value is an empty list.
  std::vector<LevelValue> AsList() const;
  int AsInt() const;
  int AsIntIn(int lowest, int highest, std::string_view what) const;

  [[noreturn]] void Refuse(std::string_view why) const;

 private:
  LevelValue(const nlohmann::json* json, std::string place);

  const nlohmann::json* json_ = nullptr;
  std::string place_;
};

}  // namespace tuppence

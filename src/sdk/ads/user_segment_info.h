#pragma once

#include <map>
#include <optional>
#include <string>

namespace tuppence::mosk {

// A group of players, as a mediation service that chooses adverts by group would be told of it.
struct UserSegmentInfo {
  std::string segmentName;
  std::optional<int> age;
  std::string gender;
  std::optional<int> level;
  std::optional<double> iap;
  std::optional<bool> isPaying;
  std::map<std::string, std::string> custom;
};

}  // namespace tuppence::mosk

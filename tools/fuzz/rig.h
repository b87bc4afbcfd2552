#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "levels/dice.h"

namespace tuppence::fuzz {

using level_tools::Dice;

// A finding is any exception. This throws one unless the claim holds.
void Require(bool holds, std::string_view claim);

// The editor can load every level file in the folder.
void RequireSoundLevelFiles(const std::filesystem::path& folder);

// A file of the checkout.
std::string ReadCheckoutFile(std::string_view relativePath);

// The game over a folder of its own, with the gestures of someone who does not mind when one misses.
class Rig : public Driver {
 public:
  explicit Rig(const std::filesystem::path& folder, std::uint32_t seed = 1);
  ~Rig();

  bool TryClick(std::string_view control);
  bool TryTap(int cell);
  // Clicks, and waits for what that sets off.
  bool TryUse(std::string_view control);

  // All of drawing but the GL calls.
  void Look();

  // Takes in the errors of a run's last moments, which no count outlives.
  void RequireNoCaughtError() const;
  // The first line of the log that reports an error, or nothing.
  const std::string& firstError() const { return firstError_; }

 private:
  std::string firstCaughtError_;
  std::string firstError_;
};

}  // namespace tuppence::fuzz

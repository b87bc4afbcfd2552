#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace tuppence {

// Keeps the server's time by polling the time service, one request at a time, while its scene lives. What it
// has learnt outlasts the scene. Times are Unix seconds.
class ServerClock final : public Component {
 public:
  // Both are 0 until the first answer. The second counts on from the last one; stamps are taken from it, as
  // the last answer may be a poll old and would date a spent life up to that much early.
  static std::int64_t serverTime();
  static std::int64_t now();

  void Start() override { StartRoutine(Poll()); }

  // Hands over the next answer, and asks for it at once unless the service is failing. It replaces an earlier
  // wish that is still open.
  void AskSoon(std::function<void(std::int64_t)> onAnswer) { onAnswer_ = std::move(onAnswer); }

 private:
  Routine Poll();

  std::function<void(std::int64_t)> onAnswer_;
};

}  // namespace tuppence

#pragma once

#include <cstdint>

namespace tuppence {

// Keeps a part of SDL running.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool started() const { return started_; }

 private:
  std::uint32_t flags_;
  bool started_;
};

}  // namespace tuppence

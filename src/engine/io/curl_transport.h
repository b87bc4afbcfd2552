#pragma once

#include <chrono>
#include <cstddef>

#include "engine/io/web_transport.h"

namespace tuppence {

// The real network: HTTP and HTTPS only, with certificates verified. It starts up with its first transfer.
class CurlTransport : public WebTransport {
 public:
  static constexpr std::size_t kLargestAnswer = 8 << 20;

  // Simulated time outruns any server. So a transfer's first poll may hold the frame for `patience`: a
  // server that answers within it always answers in the next frame, and a slower one times out.
  static constexpr std::chrono::milliseconds kSimulationPatience{2000};

  explicit CurlTransport(std::chrono::milliseconds patience = {}) : patience_(patience) {}

  std::unique_ptr<Transfer> Begin(const WebQuery& query) override;

 private:
  struct Session;
  class CurlTransfer;

  std::chrono::milliseconds patience_;
  std::shared_ptr<Session> session_;
};

}  // namespace tuppence

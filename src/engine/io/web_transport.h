#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tuppence {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebQuery {
  std::string url;
  std::optional<std::string> body;  // a POST has one, a GET has none
  std::vector<std::pair<std::string, std::string>> headers;
};

struct WebAnswer {
  WebResult result = WebResult::InProgress;
  int code = 0;  // the HTTP status, or 0 when none arrived
  std::string text;
  std::string error;
};

// The network. The host provides one as a global; without it every request fails to connect.
class WebTransport {
 public:
  // One exchange. Destroying it cancels it, and it may outlive its transport.
  class Transfer {
   public:
    virtual ~Transfer() = default;
    // Called once a frame until it gives the answer.
    virtual std::optional<WebAnswer> Poll() = 0;
  };

  virtual ~WebTransport() = default;
  virtual std::unique_ptr<Transfer> Begin(const WebQuery& query) = 0;
};

}  // namespace tuppence

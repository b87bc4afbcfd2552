#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace tuppence {

// An HTTP(S) request that runs in the background:
//
//   auto request = WebRequest::Get(url);
//   co_await request.Send();
//   if (request.result() == WebRequest::Result::Success) Use(request.text());
//
// Destroying it, as the end of its routine does, cancels it.
class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body, std::string contentType);
  WebRequest(WebRequest&&) noexcept;
  ~WebRequest();

  void SetHeader(std::string name, std::string value);
  Routine Send();

  Result result() const;
  int responseCode() const;
  const std::string& text() const;
  const std::string& error() const;
};

std::string_view NameOf(WebRequest::Result result);

}  // namespace tuppence

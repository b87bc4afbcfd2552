#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/io/web_transport.h"

namespace tuppence {

// An HTTP(S) request that runs in the background:
//
//   auto request = WebRequest::Get(url);
//   co_await request.Send();
//   if (request.result() == WebRequest::Result::Success) Use(request.text());
//
// Keep it in the routine that awaits it: the end of that routine then cancels it.
class WebRequest {
 public:
  using Result = WebResult;
  static constexpr double kTimeoutSeconds = 15;

  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body, std::string contentType);

  void SetHeader(std::string name, std::string value);
  // Lasts until a later frame, even when it fails.
  Routine Send();

  Result result() const { return answer_.result; }
  int responseCode() const { return answer_.code; }
  const std::string& text() const { return answer_.text; }
  const std::string& error() const { return answer_.error; }

 private:
  WebQuery query_;
  WebAnswer answer_;
};

std::string_view NameOf(WebRequest::Result result);

}  // namespace tuppence

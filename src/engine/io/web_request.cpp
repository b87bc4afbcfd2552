/*
 * Builds a web query and runs it as a routine that looks for the answer once a frame. Send starts
 * a transfer on the global transport, if there is one, and waits until AnswerSoFar gives anything
 * but InProgress. The transfer lives in the routine, so ending the routine cancels it.
 */
#include "engine/io/web_request.h"

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace tuppence {
namespace {

WebAnswer NoConnection(std::string reason) {
  return {.result = WebResult::ConnectionError, .error = std::move(reason)};
}

WebAnswer AnswerSoFar(WebTransport::Transfer* transfer, double deadline) {
  if (!transfer) return NoConnection("There is no network");
  // Polled before the clock is read, so an answer that is there at the deadline still counts.
  if (auto answer = transfer->Poll()) return std::move(*answer);
  return Time::realTime() < deadline ? WebAnswer() : NoConnection("Request timeout");
}

}  // namespace

WebRequest WebRequest::Get(std::string url) {
  WebRequest request;
  request.query_.url = std::move(url);
  return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  WebRequest request = Get(std::move(url));
  request.query_.body = std::move(body);
  request.SetHeader("Content-Type", std::move(contentType));
  return request;
}

void WebRequest::SetHeader(std::string name, std::string value) {
  std::erase_if(query_.headers, [&](const auto& header) { return header.first == name; });
  query_.headers.emplace_back(std::move(name), std::move(value));
}

Routine WebRequest::Send() {
  // Without this, a request sent a second time would keep its old result and skip the loop.
  answer_ = {};
  std::unique_ptr<WebTransport::Transfer> transfer;
  if (auto* transport = FindGlobal<WebTransport>()) transfer = transport->Begin(query_);
  const double deadline = Time::realTime() + kTimeoutSeconds;
  while (answer_.result == Result::InProgress) {
    co_await NextFrame();
    answer_ = AnswerSoFar(transfer.get(), deadline);
  }
}

std::string_view NameOf(WebRequest::Result result) {
  // In the order of WebResult, whose value is the index: ProtocolError is 3.
  constexpr std::string_view kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                         "DataProcessingError"};
  return kNames[static_cast<int>(result)];
}

}  // namespace tuppence

/*
 * Carries out web queries with libcurl. Begin gives each query an easy handle and adds it to the
 * multi handle of a shared session. Each Poll drives the whole session and hands finished results
 * to the transfers they belong to; once its own outcome is known, it turns that into a WebAnswer.
 */
#include "engine/io/curl_transport.h"

#include <stdexcept>

#include "engine/io/curl_library.h"

namespace tuppence {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollIntervalMs = 10;

}  // namespace

// Shared by the transfers, so that they reuse its connections.
struct CurlTransport::Session {
  Session() {
    if (curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl.multi_init();
    if (!multi) throw std::runtime_error("cannot start libcurl");
  }
  ~Session() {
    curl.multi_cleanup(multi);
    curl.global_cleanup();
  }

  const CurlLibrary& curl = CurlLibrary::Get();
  CURLM* multi = nullptr;
};

class CurlTransport::CurlTransfer : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<Session> session, const WebQuery& query, std::chrono::milliseconds patience)
      : session_(std::move(session)), patience_(patience) {
    Configure();
    Describe(query);
    // A handle that was not added never reports a result, so the failure is stored as the outcome
    // and the first Poll answers with it.
    if (curl_.multi_add_handle(session_->multi, easy_) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
  }

  ~CurlTransfer() override {
    // The handle must leave the multi handle before it is freed, and the header list goes last
    // because libcurl uses it without a copy.
    curl_.multi_remove_handle(session_->multi, easy_);
    curl_.easy_cleanup(easy_);
    curl_.slist_free_all(headers_);
  }

  std::optional<WebAnswer> Poll() override {
    // Only the first call gets the patience: exchange leaves zero, so later calls advance the
    // session once and return. With 2000 ms the first call loops, in waits of up to 10 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::exchange(patience_, {});
    for (AdvanceAll(); !outcome_; AdvanceAll()) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      curl_.multi_poll(session_->multi, nullptr, 0, kPollIntervalMs, nullptr);
    }
    return Answer();
  }

 private:
  void Configure() {
    curl_.easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_.easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_.easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_.easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a name look-up
    curl_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_.easy_setopt(easy_, CURLOPT_WRITEDATA, &text_);
    curl_.easy_setopt(easy_, CURLOPT_PRIVATE, this);
  }

  void Describe(const WebQuery& query) {
    curl_.easy_setopt(easy_, CURLOPT_URL, query.url.c_str());
    if (query.url.starts_with("https:")) curl_.easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    for (const auto& [name, value] : query.headers) {
      headers_ = curl_.slist_append(headers_, (name + ": " + value).c_str());
    }
    curl_.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (query.body) {
      // The size goes first: COPYPOSTFIELDS copies at once, and without a size it would stop at
      // the first zero byte.
      curl_.easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
      curl_.easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, query.body->data());
    }
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& text = *static_cast<std::string*>(destination);
    // Refusing the bytes makes libcurl end the transfer with CURLE_WRITE_ERROR, which Answer tells
    // apart from a lost connection.
    if (text.size() + count > kLargestAnswer) return CURL_WRITEFUNC_ERROR;
    text.append(bytes, count);
    return count;
  }

  void AdvanceAll() const {
    int count = 0;
    curl_.multi_perform(session_->multi, &count);
    while (const CURLMsg* message = curl_.multi_info_read(session_->multi, &count)) {
      void* transfer = nullptr;
      // Reading a message takes it off the shared queue, and it may concern another transfer, so
      // it goes to the owner stored under CURLOPT_PRIVATE.
      curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<CurlTransfer*>(transfer)->outcome_ = message->data.result;
    }
  }

  WebAnswer Answer() {
    long status = 0;
    curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const int code = static_cast<int>(status);
    if (outcome_ == CURLE_WRITE_ERROR) return {WebResult::DataProcessingError, code, "", "Answer too large"};
    if (outcome_ != CURLE_OK) return {WebResult::ConnectionError, code, "", curl_.easy_strerror(*outcome_)};
    // Integer division keeps the class of the status: 204 gives 2 and succeeds, 404 gives 4 and
    // fails but keeps its text.
    if (code / 100 != 2) return {WebResult::ProtocolError, code, text_, "HTTP " + std::to_string(code)};
    return {WebResult::Success, code, std::move(text_)};
  }

  // Members are initialised in this order: curl_ needs session_, and easy_ needs curl_.
  std::shared_ptr<Session> session_;
  const CurlLibrary& curl_ = session_->curl;
  std::chrono::milliseconds patience_;
  CURL* easy_ = curl_.easy_init();
  curl_slist* headers_ = nullptr;
  std::string text_;
  std::optional<CURLcode> outcome_;
};

std::unique_ptr<WebTransport::Transfer> CurlTransport::Begin(const WebQuery& query) {
  if (!session_) session_ = std::make_shared<Session>();
  return std::make_unique<CurlTransfer>(session_, query, patience_);
}

}  // namespace tuppence

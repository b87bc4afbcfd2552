#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tuppence {

// A real HTTP server on a free port of this machine, listening for as long as it lives.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool neverArrives = false;
  };
  // Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  // The secure kind has a certificate that nobody vouches for.
  enum class Scheme { Http, SelfSignedHttps };

  explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
  // Gives every request the same reply.
  explicit LoopbackServer(Reply reply, Scheme scheme = Scheme::Http)
      : LoopbackServer([reply](const Request&) { return reply; }, scheme) {}
  ~LoopbackServer();

  // "http://127.0.0.1:<port><path>"
  std::string url(const std::string& path = "") const;
  std::vector<Request> requests() const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace tuppence

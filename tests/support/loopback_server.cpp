/*
 * Runs an httplib server on its own listener thread and passes each GET or POST to the test's
 * handler. Serve records the request, asks the handler for a reply and copies it into the
 * response, while requests() reads the record from the test's thread under the same mutex. The
 * constructor returns once the server is running, and the destructor frees held requests before it
 * stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>

namespace tuppence {
namespace {

constexpr const char* kHost = "127.0.0.1";

std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Issuer and subject are the same name and the key signs its own certificate, which is what
  // makes it self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  // Valid from now for 3600 seconds, so one hour.
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.path, in.body, {in.headers.begin(), in.headers.end()}};
    {
      // The lock covers just the record; a handler that takes long or a reply that is held does
      // not block requests().
      const std::scoped_lock lock(mutex);
      requests.push_back(request);
    }
    const Reply reply = handler(request);
    // Holds this server thread until the destructor fulfils the promise.
    if (reply.neverArrives) stopped.wait();
    out.status = reply.status;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
    out.set_content(reply.body, "application/octet-stream");
  }

  Handler handler;
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread listener;
  std::promise<void> stop;
  // Declared after stop because it is initialised from it; shared, so several held requests can
  // wait on the one promise.
  std::shared_future<void> stopped = stop.get_future();
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : running_(std::make_unique<Running>()) {
  // Keeps clients that honour proxy variables from sending requests for this host through a proxy.
  setenv("no_proxy", kHost, /*replace=*/1);
  running_->handler = std::move(handler);
  running_->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer();

  httplib::Server& server = *running_->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { running_->Serve(in, out); };
  server.Get(".*", serve).Post(".*", serve);
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the server's end
  // Binding before the listener starts makes the chosen port known here, so url() needs no lock.
  running_->origin = std::string(scheme == Scheme::Http ? "http://" : "https://") + kHost + ':' +
                     std::to_string(server.bind_to_any_port(kHost));
  running_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Has to come first: a request still held in Serve would keep its thread busy, and the join
  // below would not end.
  running_->stop.set_value();
  running_->server->stop();
  running_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const { return running_->origin + path; }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::scoped_lock lock(running_->mutex);
  return running_->requests;
}

}  // namespace tuppence

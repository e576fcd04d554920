/*
 * Answers HTTPS requests on the loopback address with replies that a test sets beforehand. The
 * constructor binds a port and starts a listener thread, and the server hands GET requests to
 * State::Handle on threads of its own. Those threads and the test share the answers, the request
 * list and the release flag under one mutex. A held reply sleeps until Release, which the
 * destructor also calls before it stops the server and joins the listener.
 */
#include "tests/web_support/https_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Testing {

namespace {

constexpr const char* kAddress = "127.0.0.1";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSignedCertificate(EVP_PKEY* key) {
  constexpr long kHour = 3600;
  Owned<X509> owned(X509_new(), &X509_free);
  X509* certificate = owned.get();
  // Starting an hour back leaves room for clocks that differ a little.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
  X509_set_pubkey(certificate, key);

  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
  // Issuer and subject are the same in a self-signed certificate. Signing comes last, since the
  // signature covers the fields set before it.
  X509_set_issuer_name(certificate, name);
  X509_sign(certificate, key, EVP_sha256());
  return owned;
}

}  // namespace

struct HttpsServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before any waiting, so a test can see a held request in Requests while its reply is
    // still pending.
    requests.push_back(request.target);
    // A copy, so a later Serve for the same path doesn't change a reply that is being held.
    const Answer answer =
        answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
    // The wait gives up the mutex, so other requests, Serve and Release can go on. Nothing sets
    // the flag back, so after the first Release held answers go out at once.
    if (answer.isHeld) release.wait(lock, [this] { return isReleased; });

    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
    if (!answer.location.empty()) response.set_header("Location", answer.location);
  }

  // The order of these four matters, as each initializer uses members above it: the key signs the
  // certificate, the server takes both, and the port comes from the server.
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  Owned<X509> certificate = SelfSignedCertificate(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kAddress);
  std::thread listener;

  std::mutex mutex;
  std::condition_variable release;
  bool isReleased = false;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

HttpsServer::HttpsServer() : state(std::make_unique<State>()) {
  if (state->port < 0) throw std::runtime_error("The test's server could not be started");
  state->server.Get(".*", std::bind_front(&State::Handle, state.get()));
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  // Stopping has no effect before this.
  while (!state->server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  // A handler that is still held would keep the listener from finishing, and the join would then
  // wait forever.
  Release();
  state->server.stop();
  state->listener.join();
}

std::string HttpsServer::Host() const { return kAddress + (":" + std::to_string(state->port)); }

std::string HttpsServer::Certificate() const {
  const Owned<BIO> buffer(BIO_new(BIO_s_mem()), &BIO_free_all);
  PEM_write_bio_X509(buffer.get(), state->certificate.get());
  char* text = nullptr;
  // The text stays in the buffer's memory, so it is copied into the result before the buffer is
  // freed.
  const long length = BIO_get_mem_data(buffer.get(), &text);
  return {text, text + length};
}

void HttpsServer::Serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(state->mutex);
  state->answers[path] = std::move(answer);
}

void HttpsServer::Release() {
  const std::lock_guard lock(state->mutex);
  state->isReleased = true;
  state->release.notify_all();
}

std::vector<std::string> HttpsServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

}  // namespace Testing

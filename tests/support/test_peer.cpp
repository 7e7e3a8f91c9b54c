/*
 * Runs a server on a thread of its own and records what reaches it. The routes, the recorder's
 * lists and the sockets are touched on that thread: the test's calls hand their work over with
 * `run` and wait for it, so no mutex is needed. Scripts are therefore in place when the call that
 * sets them returns, and the getters give copies.
 */
#include "support/test_peer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>

using services::Request;
using services::Response;
using services::Socket;

namespace {

// The memory buffer owns the bytes, so they are copied into the string before it is freed.
std::string WritePem(const std::function<void(BIO*)>& write) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), BIO_free);
  write(buffer.get());
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(buffer.get(), &bytes);
  return {bytes, bytes + length};
}

}  // namespace

services::TlsIdentity MakeTlsIdentity(const std::string& subjectAltName) {
  constexpr long kDay = 24 * 60 * 60;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from a day ago until a day from now, so a small difference between clocks does not
  // matter.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
  X509_set_pubkey(certificate, key.get());

  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test peer"), -1,
                             -1, 0);
  // Issuer and subject are the same, as the certificate is signed with its own key.
  X509_set_issuer_name(certificate, name);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName.c_str());
  X509_add_ext(certificate, names, -1);
  // `X509_add_ext` added a copy, so this one is still ours to free.
  X509_EXTENSION_free(names);
  // Signing comes last, because the signature covers all the fields set above.
  X509_sign(certificate, key.get(), EVP_sha256());

  return {.certificate = WritePem([&](BIO* out) { PEM_write_bio_X509(out, certificate); }),
          .key = WritePem([&](BIO* out) {
            PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

struct TestPeer::Recorder : services::Interceptor {
  std::optional<Response> OnRequest(const Request& request) override {
    requests.push_back(request);
    return std::nullopt;
  }
  void OnSocketOpened(const std::shared_ptr<Socket>& socket) override {
    sockets.push_back(socket);
    socket->onClose = [this](int code) { closeCodes.push_back(code); };
  }
  bool OnMessage(Socket&, const std::string& text) override {
    messages.push_back(text);
    return true;
  }

  std::vector<Request> requests;
  // Weak, so that the record does not keep closed sockets alive. `forEachSocket` skips those that
  // are gone.
  std::vector<std::weak_ptr<Socket>> sockets;
  std::vector<std::string> messages;
  std::vector<int> closeCodes;
};

TestPeer::TestPeer(const std::optional<services::TlsIdentity>& identity)
    : server(0, identity),
      secure(identity.has_value()),
      port(server.Port()),
      recorder(std::make_shared<Recorder>()) {
  server.Routes().SetInterceptor(recorder);
  // Started last, once the interceptor is set, so that no request goes unrecorded.
  thread = std::thread([this] { server.Run(); });
}

TestPeer::~TestPeer() {
  // The thread ends when `Run` returns, so the stop must come before the join, which would
  // otherwise wait forever.
  server.Stop();
  thread.join();
}

std::string TestPeer::Url(const std::string& target) const {
  return (secure ? "https" : "http") + ("://127.0.0.1:" + std::to_string(port)) + target;
}

std::string TestPeer::SocketUrl(const std::string& target) const {
  return Url(target).replace(0, std::string_view("http").size(), "ws");
}

void TestPeer::Answer(const std::string& pattern, const Response& response) {
  Handle(pattern, [response](const Request&) { return response; });
}

void TestPeer::Handle(const std::string& pattern, const services::Handler& handler) {
  // Shared, so that a handler with state has the same state for every method.
  const auto shared = std::make_shared<services::Handler>(handler);
  run([&] {
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
      server.Routes().Add(method, pattern, [shared](const Request& request) { return (*shared)(request); });
    }
  });
}

void TestPeer::AcceptSockets(const std::string& pattern, const Reply& reply) {
  run([&] {
    server.Routes().WebSocket(pattern, [reply](const std::shared_ptr<Socket>& socket) {
      // Without a reply the socket is still accepted, and its messages are only recorded.
      if (!reply) return;
      socket->onMessage = [reply, socket](const std::string& text) { reply(*socket, text); };
    });
  });
}

void TestPeer::Push(const std::string& text) {
  forEachSocket([&](Socket& socket) { socket.Send(text); });
}

void TestPeer::CloseSockets(int code) {
  forEachSocket([code](Socket& socket) { socket.Close(code); });
}

void TestPeer::DropSockets() { forEachSocket(&Socket::Drop); }

std::vector<Request> TestPeer::Requests() {
  std::vector<Request> copy;
  run([&] { copy = recorder->requests; });
  return copy;
}

std::vector<std::string> TestPeer::Messages() {
  std::vector<std::string> copy;
  run([&] { copy = recorder->messages; });
  return copy;
}

std::vector<int> TestPeer::CloseCodes() {
  std::vector<int> copy;
  run([&] { copy = recorder->closeCodes; });
  return copy;
}

// Must not be called from a handler or a reply: these run on the peer's thread, which would then
// wait for itself.
void TestPeer::run(const std::function<void()>& work) {
  // Shared, because a packaged task can't be copied and a `std::function` needs a callable that
  // can.
  const auto task = std::make_shared<std::packaged_task<void()>>(work);
  std::future<void> finished = task->get_future();
  server.After(std::chrono::milliseconds(0), [task] { (*task)(); });
  // Waiting here lets `work` capture the caller's locals by reference. An exception thrown by
  // `work` comes out here, on the caller's thread.
  finished.get();
}

void TestPeer::forEachSocket(const std::function<void(Socket&)>& action) {
  run([&] {
    for (const auto& known : recorder->sockets) {
      if (const auto socket = known.lock()) {
        action(*socket);
      }
    }
  });
}

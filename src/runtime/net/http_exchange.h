#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/net/address.h"
#include "runtime/net/curl_library.h"
#include "runtime/net/http.h"
#include "runtime/net/network.h"

namespace runtime {

/// One request on libcurl. The library's callbacks only collect what arrives; `Deliver` hands it on
/// afterwards, when it is safe for the receiver to start or stop transfers.
class HttpExchange {
 public:
  /// Fails at once when there is no `curl`.
  HttpExchange(HttpRequest request, const CurlLibrary* curl, CURLM* multi);
  HttpExchange(const HttpExchange&) = delete;
  ~HttpExchange() { detach(); }

  /// The library has finished with the transfer.
  void Ended(CURLcode result);
  void Deliver();
  void Abort();
  /// Lets go of whatever the request's callbacks hold. Not to be called from one of them.
  void ReleaseRequest() { request = {}; }

  bool IsDone() const { return done; }
  const HttpResponse& Response() const { return response; }
  std::int64_t DownloadedBytes() const { return downloadedBytes; }
  float UploadProgress() const;

 private:
  struct Ending {
    HttpFailure failure;
    std::string text;
  };

  static std::size_t onHeaderLine(char* bytes, std::size_t, std::size_t count, void* exchange);
  static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* exchange);
  static CURLcode onTlsSetUp(CURL*, void* tls, void* exchange);
  static int onCertificate(x509_store_ctx_st* handshake, void* exchange);

  template <class Value>
  void set(CURLoption option, Value value) {
    curl->SetOption(easy.get(), option, value);
  }
  void configure(const Address& address);
  void configureMessage();
  void configureTls();

  void readHeaderLine(std::string_view line);
  bool deliverHeaders();
  bool deliverBody();
  void finish(const Ending& how);
  void detach();

  HttpRequest request;
  HttpResponse response;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  const CurlLibrary* curl;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, nullptr};
  /// Null when there is no `curl`.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, nullptr};
  /// Null unless the library is working on this transfer.
  CURLM* multi = nullptr;
  Network::TrafficToken traffic = Network::BeginTraffic();

  std::string undelivered;
  std::int64_t downloadedBytes = 0;
  bool headersComplete = false;
  bool headersDelivered = false;
  std::optional<Ending> ending;
  bool done = false;
};

}  // namespace runtime

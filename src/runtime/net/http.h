#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/waitable.h"
#include "runtime/net/certificate.h"
#include "runtime/net/http_headers.h"

namespace runtime {

enum class HttpFailure {
  None,
  /// Malformed, or of a scheme that the request does not allow.
  BadAddress,
  /// The host is unknown or refuses the connection, or the local file cannot be read.
  CannotConnect,
  Certificate,
  TimedOut,
  /// Reset, cut short or not HTTP at all.
  Broken,
  TooLarge,
  TooManyRedirects,
  /// By `Abort`, or by a receiver that returned false.
  Aborted,
};

struct HttpResponse {
  bool IsNetworkError() const { return failure != HttpFailure::None; }
  bool IsHttpError() const { return status >= 400; }

  /// 0 until the server has answered; 200 for a local file.
  int status = 0;
  /// Such as "HTTP/1.1 404 Not Found".
  std::string statusLine;
  /// Repeated headers are joined with commas.
  HttpHeaders headers;
  std::optional<std::int64_t> contentLength;
  /// Stays empty when the request has an `onData`.
  std::string body;
  HttpFailure failure = HttpFailure::None;
  /// Says what failed; for an HTTP error it is the status line.
  std::optional<std::string> error;
};

/// What to fetch and how. The callbacks run on the main thread at the start of a frame; they may
/// send, abort or destroy any transfer.
struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers = {};
  /// Sent as "application/octet-stream" unless the headers give a Content-Type.
  std::optional<std::string> body = {};

  /// For the whole transfer, in real time; zero for no limit.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  /// For connecting and for any silence afterwards; zero for no limit.
  std::chrono::seconds stallTimeout = std::chrono::seconds(0);
  /// With 0, a redirect is the response. A redirect is never followed from HTTPS to HTTP.
  int redirectLimit = 8;
  /// Bounds `HttpResponse::body`; an `onData` sets its own bound.
  std::size_t maxBodyBytes = 64 << 20;
  /// Permits a "file://" address. Never set it for an address that came from outside.
  bool allowLocalFile = false;
  /// Replaces standard validation.
  CertificateCheck checkCertificate = {};

  /// Status and headers are known and no body has been delivered yet. False stops the transfer.
  std::function<bool(const HttpResponse&)> onHeaders = {};
  /// Takes the body piece by piece, whatever the status. False stops the transfer.
  std::function<bool(std::string_view)> onData = {};
  /// Called once, however the transfer ends, unless it is aborted or destroyed from outside.
  std::function<void(const HttpResponse&)> onDone = {};
};

/// A request under way. It starts when it is made, advances between frames without ever blocking
/// one, and is aborted when it is destroyed. A routine can yield a shared pointer to it.
class HttpTransfer : public Waitable {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() override;

  bool IsDone() const override;
  /// Fills in as the answer arrives, and is final once `IsDone`.
  const HttpResponse& Response() const;

  std::int64_t DownloadedBytes() const;
  /// From 0 to 1; it stays 0 until the end when the length is unknown.
  float DownloadProgress() const;
  float UploadProgress() const;

  void Abort();

 private:
  std::shared_ptr<class HttpExchange> exchange;
};

/// Holds up the frame until the request has ended: only for start-up work that cannot go on without it.
HttpResponse FetchBlocking(HttpRequest request);

/// Moves the transfers on between frames, handing nothing to the app until the next frame: for a clock that
/// waits for the network to answer.
void AdvanceHttpTransfers();

}  // namespace runtime

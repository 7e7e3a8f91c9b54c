#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/web/download_handlers.h"
#include "foundation/vocabulary.h"
#include "runtime/core/exceptions.h"
#include "runtime/net/http.h"

namespace hfi::core::networking::commands {

/// What a finished request got back. An error status also sets `ErrorMessage`, and a request that was never
/// sent for want of a network has the code 900952, so both kinds of error can read true at once.
struct WebResponseData {
  bool Success() const { return !HasHttpError() && !HasNetworkError(); }
  bool HasHttpError() const { return Code > 399; }
  bool HasNetworkError() const { return ErrorMessage.has_value(); }
  /// The body as valid UTF-8.
  std::optional<std::string> Text() const;

  /// Absent when the download handler keeps no data.
  std::optional<std::string> Data = {};
  /// 0 when the server never answered.
  int Code = 0;
  runtime::HttpHeaders Headers = {};
  std::optional<std::string> ErrorMessage = {};
};

/// A request body.
struct UploadHandler {
  std::string data;
  /// Gives way to a Content-Type among the request's headers.
  std::string contentType = "application/octet-stream";
};

/// Everything about a request but its address.
struct WebRequestOptions {
  static constexpr int DefaultTimeoutSeconds = 30;

  std::string method = "GET";
  /// Sent after the client's own headers, and in place of those with the same name.
  runtime::HttpHeaders headers = {};
  /// By default the body is kept in memory.
  std::shared_ptr<downloadHandlers::HfiDownloadHandler> downloadHandler = {};
  std::optional<UploadHandler> uploadHandler = {};
  /// For the whole transfer, in seconds of real time.
  int timeout = DefaultTimeoutSeconds;
  /// Has the last word on the request, at the moment of sending: the place for a token that may change.
  std::function<void(runtime::HttpRequest&)> requestInitializer = {};
};

/// The failure of a request that never left: the device was offline, or the host is unknown or refused the
/// connection. Only then is it certain that the service did nothing with it.
struct RequestNotSentException : runtime::Exception {
  using Exception::Exception;
};

/// The work failed before its request reached the service. A request that was cut off or never answered
/// may have been carried out all the same.
bool NeverSent(const ErrorInfo& status);

/// One HTTP request to the app's services; stopping the command aborts it. The status tells only the kind of
/// failure: the server's code is in `Response`.
class HfiWebRequestCommand : public FailableCommand {
 public:
  enum ErrorCodes { HttpError = 900951, NetworkError = 900952 };

  explicit HfiWebRequestCommand(std::string url, WebRequestOptions options = {});

  /// Throws InvalidOperationException until the command has completed, and when it ended by an exception.
  const WebResponseData& Response() const;

  /// These three may be read at any time.
  float UploadProgress() const { return uploadProgress; }
  float DownloadProgress() const { return options.downloadHandler->GetProgress(); }
  int AverageDownloadRate() const { return options.downloadHandler->AverageDownloadRate(); }

 private:
  Routine execute() override;

  runtime::HttpRequest makeRequest() const;
  void finish(const runtime::HttpResponse& response);

  std::string url;
  WebRequestOptions options;
  std::optional<WebResponseData> responseData;
  float uploadProgress = 0;
};

}  // namespace hfi::core::networking::commands

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "content/web/certificate_validator.h"
#include "content/web/download_rate.h"
#include "content/web/download_stream.h"
#include "foundation/vocabulary.h"
#include "runtime/net/http.h"

namespace hfi::core::networking::commands {

/// Streams a large download to wherever its caller says once the headers are known. It sends none of the
/// client's headers, and reports no `ErrorInfo`: read `Succeeded` and the rest when it has completed.
class HttpWebRequestCommand : public Command, public core::commands::IReceivesInterrupt {
 public:
  /// Is asked once, for a 2xx answer only; the length is 0 when unknown. Null declines the download.
  using StreamFactory =
      std::function<std::shared_ptr<IDownloadStream>(const runtime::HttpResponse&, int contentLength)>;
  using RequestInit = std::function<void(runtime::HttpRequest&)>;

  /// For connecting and for any silence; a download that keeps moving may take as long as it needs.
  static constexpr std::chrono::seconds TIMEOUT{30};
  static constexpr int PROGRESS_PRECISION = 1000;

  /// The stream takes the body in writes of at most `bufferSize` bytes.
  HttpWebRequestCommand(std::string url, StreamFactory streamFactory, RequestInit requestInit = nullptr,
                        CertificateValidator remoteCallback = {}, int bufferSize = 4096);

  /// The stated length of a body, 0 for none. Throws InvalidOperationException when it does not fit.
  static int ContentLengthOf(const runtime::HttpResponse& response);

  /// Ends the command at its next step; what was written stays.
  void Interrupted() override { cancelled = true; }

  bool Succeeded() const { return succeeded; }
  std::optional<int> StatusCode() const { return statusCode; }
  /// Null after an interruption, a declined download and a status that is neither success nor error.
  const std::exception_ptr& Exception() const { return exception; }
  /// Empty unless the status was 2xx.
  const runtime::HttpHeaders& ResponseHeaders() const { return responseHeaders; }

  /// From 0 to 1, counting what the stream held before.
  float Progress() const;
  /// In fact per sampling interval: see DownloadRateMeter.
  int AverageBytesReadPerSecond() const { return rate.Average(); }

 private:
  Routine execute() override;

  runtime::HttpRequest makeRequest();
  bool attempt(const std::function<bool()>& step);
  bool openStream(const runtime::HttpResponse& response);
  bool write(std::string_view bytes);
  void finish(const runtime::HttpResponse& response);

  std::string url;
  StreamFactory streamFactory;
  RequestInit requestInit;
  CertificateValidator remoteCallback;
  std::size_t bufferSize;

  std::shared_ptr<IDownloadStream> stream;
  /// Positions in the stream; the end is unknown when the server states no length.
  std::int64_t position = 0;
  std::optional<std::int64_t> end;
  DownloadRateMeter rate;
  bool cancelled = false;

  bool succeeded = false;
  std::optional<int> statusCode;
  std::exception_ptr exception;
  runtime::HttpHeaders responseHeaders;
};

}  // namespace hfi::core::networking::commands

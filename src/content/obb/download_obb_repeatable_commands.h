#pragma once

#include "content/obb/obb_download.h"
#include "content/web/http_web_request_command.h"
#include "content/web/web_request_command.h"

namespace boardgames::obb {

/// The download as an ordinary web request, with the client's headers and the usual time limit.
class DownloadObbRepeatableCommandV2 : public ObbDownload {
 public:
  explicit DownloadObbRepeatableCommandV2(ObbFile file) : ObbDownload(std::move(file)) {}

  float DownloadProgress() const override { return webCommand ? webCommand->DownloadProgress() : 0; }
  int AverageBytesReadPerSecond() const override;

 private:
  class Handler;

  Routine transfer(runtime::HttpHeaders requestHeaders, std::int64_t freeSpace) override;

  std::shared_ptr<hfi::core::networking::commands::HfiWebRequestCommand> webCommand;
};

/// The download as a streamed request, which honours the file's certificate validator. An error status or a
/// broken connection is reported as -1 with its exception.
class DownloadObbRepeatableCommand : public ObbDownload {
 public:
  /// The largest write to the file.
  static constexpr int bufferSize = 4096;

  explicit DownloadObbRepeatableCommand(ObbFile file) : ObbDownload(std::move(file)) {}

  float DownloadProgress() const override { return webCommand ? webCommand->Progress() : 0; }
  int AverageBytesReadPerSecond() const override;

 private:
  Routine transfer(runtime::HttpHeaders requestHeaders, std::int64_t freeSpace) override;

  std::shared_ptr<hfi::core::networking::IDownloadStream> openFile(std::int64_t freeSpace,
                                                                   const runtime::HttpResponse& response,
                                                                   int contentLength);

  std::shared_ptr<hfi::core::networking::commands::HttpWebRequestCommand> webCommand;
};

}  // namespace boardgames::obb

/*
 * Implements the transfer step of a download attempt in two ways, one over HfiWebRequestCommand
 * and one over HttpWebRequestCommand. ObbDownload::execute() calls transfer() with a range header
 * for the bytes that are lacking. Both versions append to the local file and empty it first when
 * the answer turns out to be the whole file. They then leave either a failure in `status` or the
 * answer's headers in `answerHeaders`, and it is the headers that let the base class go on to
 * verify the digest.
 */
#include "content/obb/download_obb_repeatable_commands.h"

#include "content/obb/obb.h"
#include "engine/app/exception_util.h"

namespace boardgames::obb {

using namespace DownloadObbErrorCodes;
using namespace hfi::core::networking;
using namespace hfi::core::networking::commands;
using downloadHandlers::HfiDownloadHandlerFile;

namespace {

// A full disk outranks the caller's code, because EndsTheDownload() stops retrying on
// STORAGE_INSUFFICIENT. The exception is kept in both cases.
ErrorInfo DiskFullOr(int code, const std::exception_ptr& error) {
  return {hfi::core::util::ExceptionUtil::IsOutOfDiskError(error) ? STORAGE_INSUFFICIENT : code, error};
}

ErrorInfo DownloadStatusOf(const HfiWebRequestCommand& request) {
  const ErrorInfo status = request.Status();
  const int httpStatus = request.Response().Code;
  switch (status.Code) {
    case CoreErrors::NONE:
      // A request that ended without an error can still carry a bad status. 206 / 100 is 2 and
      // passes, while 404 / 100 is 4 and becomes DOWNLOAD_PREFIX + 404.
      return httpStatus / 100 == 2 ? ErrorInfo::NONE : Get_DOWNLOAD_ERROR(httpStatus);
    case CoreErrors::UNEXPECTED_EXCEPTION:
      return DiskFullOr(DOWNLOAD_INCOMPLETE, status.Exception);
    case HfiDownloadHandlerFile::ContentTooLarge:
      return STORAGE_INSUFFICIENT;
    case HfiWebRequestCommand::HttpError:
      return {Get_DOWNLOAD_ERROR(httpStatus), status.Exception};
    default:
      return status;
  }
}

}  // namespace

/// Appends nothing but the rest of the file: no error page, and no second copy of the beginning.
class DownloadObbRepeatableCommandV2::Handler : public HfiDownloadHandlerFile {
 public:
  Handler(const std::shared_ptr<AppendingFileStream>& stream, std::int64_t freeSpace)
      : HfiDownloadHandlerFile(stream, freeSpace), stream(stream) {}

 private:
  void receiveHeaders(const runtime::HttpResponse& response) override {
    isTheFile = response.status / 100 == 2;
    // An error answer returns before the truncation below, so the bytes from earlier attempts
    // survive it.
    if (!isTheFile) {
      bytesExpected = 0;
      return;
    }
    HfiDownloadHandlerFile::receiveHeaders(response);
    // With 1000 bytes on disk, a 206 continues at byte 1000, but a 200 starts again at byte 0 and
    // would be appended as a second beginning. The file is emptied only after the base class has
    // accepted the headers.
    if (status.Succeeded() && StartsOver(response.status)) {
      stream->Truncate();
      initialBytes = 0;
    }
  }

  void receiveData(std::string_view bytes) override {
    if (isTheFile) {
      HfiDownloadHandlerFile::receiveData(bytes);
    }
  }

  // The same stream that the base class was given, kept here so that it can be truncated.
  std::shared_ptr<AppendingFileStream> stream;
  bool isTheFile = false;
};

int DownloadObbRepeatableCommandV2::AverageBytesReadPerSecond() const {
  return webCommand && !webCommand->Completed() ? webCommand->AverageDownloadRate() : 0;
}

Routine DownloadObbRepeatableCommandV2::transfer(runtime::HttpHeaders requestHeaders,
                                                 std::int64_t freeSpace) {
  WebRequestOptions options{.headers = std::move(requestHeaders)};
  try {
    options.downloadHandler =
        std::make_shared<Handler>(std::make_shared<AppendingFileStream>(file.outPath), freeSpace);
  } catch (...) {
    // Without `answerHeaders` the base class stops after this return, and this status stands.
    status = DiskFullOr(DOWNLOAD_INCOMPLETE, std::current_exception());
    co_return;
  }

  webCommand = Make<HfiWebRequestCommand>(file.url, std::move(options));
  co_yield StepThrough(webCommand);
  if (const ErrorInfo outcome = DownloadStatusOf(*webCommand); outcome.Failed()) {
    status = outcome;
  } else {
    answerHeaders = webCommand->Response().Headers;
  }
}

int DownloadObbRepeatableCommand::AverageBytesReadPerSecond() const {
  return webCommand && !webCommand->Completed() ? webCommand->AverageBytesReadPerSecond() : 0;
}

Routine DownloadObbRepeatableCommand::transfer(runtime::HttpHeaders requestHeaders, std::int64_t freeSpace) {
  // The request calls openFile() through a plain `this`, so this command has to live as long as
  // the request may still open the file.
  webCommand = Make<HttpWebRequestCommand>(
      file.url, std::bind_front(&DownloadObbRepeatableCommand::openFile, this, freeSpace),
      [requestHeaders](runtime::HttpRequest& request) { request.headers = requestHeaders; },
      file.remoteCallback, bufferSize);
  co_yield StepThrough(webCommand);

  if (webCommand->Succeeded()) {
    answerHeaders = webCommand->ResponseHeaders();
  } else if (webCommand->Exception()) {
    status = DiskFullOr(CoreErrors::UNEXPECTED_EXCEPTION, webCommand->Exception());
  } else if (status.Code != STORAGE_INSUFFICIENT && webCommand->StatusCode()) {
    status = Get_DOWNLOAD_ERROR(*webCommand->StatusCode());
  }
}

std::shared_ptr<IDownloadStream> DownloadObbRepeatableCommand::openFile(std::int64_t freeSpace,
                                                                        const runtime::HttpResponse& response,
                                                                        int contentLength) {
  // Checked before the file is opened or truncated, so a refusal leaves the partial file as it
  // was. An answer exactly as long as the free space is accepted.
  if (freeSpace < contentLength) {
    status = STORAGE_INSUFFICIENT;
    return nullptr;
  }
  auto stream = std::make_shared<AppendingFileStream>(file.outPath);
  if (StartsOver(response.status)) {
    stream->Truncate();
  }
  return stream;
}

}  // namespace boardgames::obb

/*
 * Takes in the headers and body of one response, measures progress and rate, and passes the bytes
 * to a subclass that keeps them in memory or writes them to a stream. The public methods wrap the
 * protected hooks and turn what these throw into `status`, so a failure reaches the caller as a
 * result and not as an exception. A hook may also set `status` itself, as the file handler does
 * for a body over its limit.
 */
#include "content/web/download_handlers.h"

#include "runtime/core/exceptions.h"

namespace hfi::core::networking::downloadHandlers {

void HfiDownloadHandler::ReceiveHeaders(const runtime::HttpResponse& response) {
  bytesExpected = response.contentLength.value_or(0);
  try {
    receiveHeaders(response);
  } catch (...) {
    status = {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
  }
}

bool HfiDownloadHandler::ReceiveData(std::string_view bytes) {
  // Counting comes before the status check, so a chunk that is refused still shows in the rate and
  // the progress.
  rate.Count(bytes.size());
  bytesReceived += std::ssize(bytes);
  if (status.Failed()) return false;
  try {
    receiveData(bytes);
  } catch (...) {
    status = {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
  }
  return status.Succeeded();
}

float HfiDownloadHandler::GetProgress() const {
  if (bytesExpected < 1) return 0;
  const auto before = static_cast<double>(initialBytes);
  // With 100 bytes there before, 300 expected and 100 received, this gives (100 + 100) / (100 +
  // 300) = 0.5.
  return static_cast<float>((before + static_cast<double>(bytesReceived)) /
                            (before + static_cast<double>(bytesExpected)));
}

std::string HfiDownloadHandler::GetData() const {
  throw runtime::InvalidOperationException(
      "This DownloadHandler cannot provide response data! Check the HasData property before trying to access "
      "data.");
}

void HfiDownloadHandlerMemory::receiveData(std::string_view bytes) {
  if (data.size() + bytes.size() > kCapacity) {
    throw runtime::OutOfRangeException("The response is too large to keep in memory.");
  }
  data += bytes;
}

HfiDownloadHandlerFile::HfiDownloadHandlerFile(std::shared_ptr<IDownloadStream> fileStream,
                                               std::int64_t maximumFileSize)
    : fileStream(std::move(fileStream)), maximumFileSize(maximumFileSize) {
  initialBytes = this->fileStream->Position();
}

void HfiDownloadHandlerFile::receiveHeaders(const runtime::HttpResponse& response) {
  // An absent length compares as less than any number, so it passes here. The limit covers this
  // response alone, not the bytes that the stream held before.
  if (maximumFileSize >= 0 && response.contentLength > maximumFileSize) {
    status = ContentTooLarge;
  }
}

void HfiDownloadHandlerFile::receiveData(std::string_view bytes) {
  // A body of unknown length is held to the limit as well, or it could fill the disk.
  if (maximumFileSize >= 0 && bytesWritten + std::ssize(bytes) > maximumFileSize) {
    // The chunk that would cross the limit is dropped whole: with a limit of 10 and 8 bytes
    // written, a chunk of 3 leaves 8.
    status = ContentTooLarge;
    return;
  }
  fileStream->Write(bytes);
  bytesWritten += std::ssize(bytes);
}

}  // namespace hfi::core::networking::downloadHandlers

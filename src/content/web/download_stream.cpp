/*
 * Appends bytes to a file and tracks its length in `position`, which is read from the disk once
 * and then advanced after each write that does not throw.
 */
#include "content/web/download_stream.h"

#include "runtime/device/files.h"

namespace hfi::core::networking {

AppendingFileStream::AppendingFileStream(std::filesystem::path file) : path(std::move(file)) {
  // Appending nothing creates a missing file, so that there is one to measure.
  runtime::AppendToFile(path, "");
  std::error_code error;
  position = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  if (error) runtime::ThrowFileError(error, path);
}

void AppendingFileStream::Write(std::string_view bytes) {
  runtime::AppendToFile(path, bytes);
  position += std::ssize(bytes);
}

void AppendingFileStream::Truncate() {
  std::error_code error;
  std::filesystem::resize_file(path, 0, error);
  if (error) runtime::ThrowFileError(error, path);
  // Reached only when the file was really emptied, so a failure leaves the old position standing.
  position = 0;
}

}  // namespace hfi::core::networking

#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace hfi::core::networking {

/// Where a download's bytes go. Nothing is buffered: what `Write` has accepted is stored.
class IDownloadStream {
 public:
  virtual ~IDownloadStream() = default;

  /// The number of bytes held, including those from before this download.
  virtual std::int64_t Position() const = 0;
  /// Throws when the bytes cannot be stored.
  virtual void Write(std::string_view bytes) = 0;
};

/// Continues a file, which it creates when missing. Failures are IOExceptions.
class AppendingFileStream : public IDownloadStream {
 public:
  explicit AppendingFileStream(std::filesystem::path file);

  std::int64_t Position() const override { return position; }
  void Write(std::string_view bytes) override;
  /// Throws away what the file holds.
  void Truncate();

 private:
  std::filesystem::path path;
  std::int64_t position = 0;
};

}  // namespace hfi::core::networking

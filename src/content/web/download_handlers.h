#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/web/download_rate.h"
#include "content/web/download_stream.h"
#include "foundation/error_info.h"
#include "runtime/net/http.h"

namespace hfi::core::networking::downloadHandlers {

/// Collects the body of one response and measures its progress. Once it has failed it takes no more.
class HfiDownloadHandler {
 public:
  virtual ~HfiDownloadHandler() = default;

  /// Comes before any data. What it throws, like a failed write, becomes the status.
  void ReceiveHeaders(const runtime::HttpResponse& response);
  /// False stops the transfer.
  bool ReceiveData(std::string_view bytes);

  /// From 0 to 1; it stays 0 when the length is unknown.
  float GetProgress() const;
  int AverageDownloadRate() const { return rate.Average(); }
  const ErrorInfo& Status() const { return status; }

  virtual bool HasData() const { return false; }
  /// Throws InvalidOperationException unless `HasData`.
  virtual std::string GetData() const;

 protected:
  virtual void receiveHeaders(const runtime::HttpResponse& /*response*/) {}
  virtual void receiveData(std::string_view bytes) = 0;

  ErrorInfo status;
  std::int64_t bytesExpected = 0;
  /// What was there before this response; progress counts it as done.
  std::int64_t initialBytes = 0;

 private:
  DownloadRateMeter rate;
  std::int64_t bytesReceived = 0;
};

/// Keeps the body in memory.
class HfiDownloadHandlerMemory : public HfiDownloadHandler {
 public:
  /// A longer body fails as a write does.
  static constexpr std::size_t kCapacity = 64 << 20;

  bool HasData() const override { return true; }
  std::string GetData() const override { return data; }

 private:
  void receiveData(std::string_view bytes) override;

  std::string data;
};

/// Appends the body to a stream, unless it is longer than a limit: announced, or found as it arrives.
class HfiDownloadHandlerFile : public HfiDownloadHandler {
 public:
  enum ErrorCodes { ContentTooLarge = 800851 };
  static constexpr std::int64_t kNoLimit = -1;

  explicit HfiDownloadHandlerFile(std::shared_ptr<IDownloadStream> fileStream,
                                  std::int64_t maximumFileSize = kNoLimit);

 protected:
  void receiveHeaders(const runtime::HttpResponse& response) override;
  void receiveData(std::string_view bytes) override;

 private:
  std::shared_ptr<IDownloadStream> fileStream;
  std::int64_t maximumFileSize;
  std::int64_t bytesWritten = 0;
};

}  // namespace hfi::core::networking::downloadHandlers

#pragma once

#include "content/cache/checksum_messages.h"
#include "foundation/error_info.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::data::cache {

/// A failure of the cache or of the server's answer. As an `ErrorInfo` it has its own code.
class CacheableDataException : public runtime::Exception, public IHasErrorCode {
 public:
  enum Code {
    NONSPECIFIC_ERROR = 1,
    STORAGE_UNAVAILABLE_ERROR = 101,
    STORAGE_WRITE_ERROR = 102,
    CHECKSUM_MATCH_STORAGE_READ_ERROR = 103,
    CHECKSUM_DIFF_STORAGE_READ_ERROR = 104,
    CACHED_CHECKSUM_FORMAT_ERROR = 105,
    CACHED_DATA_FORMAT_ERROR = 106,
    CLEAR_DATA_FAILED_ERROR = 107,
    SERVER_RESPONSE_ERROR = 201,
    MULTIPART_MESSAGE_DUPLICATED = 202,
    MULTIPART_MESSAGE_MISSING = 203,
  };

  CacheableDataException(std::string dataType, const std::string& message, Code code)
      : Exception(message), dataType(std::move(dataType)), code(code) {}

  const std::string& DataType() const { return dataType; }
  int ErrorCode() const override { return code; }
  operator ErrorInfo() const { return {code, std::make_exception_ptr(*this)}; }

 private:
  std::string dataType;
  Code code;
};

/// What could be read from the cache, and what went wrong.
template <class T>
struct CacheRead {
  T value;
  ErrorInfo error = {};
};

/// The storage behind a CachedDataProvider: a component that the service lookup finds.
class IDataCacheRepository {
 public:
  virtual ~IDataCacheRepository() = default;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  /// Replaces the diff's groups, and drops those that it marks as deleted.
  virtual ErrorInfo Write(const ChecksumDiff& checksumDiff) = 0;
  /// By group.
  virtual CacheRead<StringMap> GetChecksums(const std::string& dataType) = 0;
  /// Every group of the type.
  virtual CacheRead<ChecksumDiff> GetCachedDiff(const std::string& dataType) = 0;

  virtual ErrorInfo Clear() = 0;
  virtual ErrorInfo Clear(const std::string& dataType) = 0;
};

}  // namespace hfi::core::data::cache

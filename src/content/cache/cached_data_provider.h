#pragma once

#include <map>

#include "content/cache/data_cache_repository.h"
#include "serialization/session/session_provider.h"

namespace hfi::core::data::cache {

/// Turns the server's checksum answers into the message that a full answer would have been, and feeds that to
/// the session, so that no consumer sees a diff. It needs a session and a repository when it wakes.
class CachedDataProvider : public Component {
 public:
  /// None while the cache is disabled.
  std::optional<StringMap> GetChecksums(const std::string& dataType);

  /// Without one, failures are logged.
  std::shared_ptr<errorInfo::IHandleErrorInfo> ErrorHandler;

 private:
  /// The parts of one answer that have arrived, by index.
  struct ParkedParts {
    std::int64_t expected = 0;
    std::map<int, ChecksumDiff> parts;
  };

  void Awake() override;

  void onChecksumDiff(const ChecksumDiff& diff);
  void onChecksumMatch(const ChecksumMatch& match);
  void onServerError(const GetChecksummedDataError& error);

  const ParkedParts& park(const ChecksumDiff& part);
  std::optional<ChecksumDiff> mergeParked(const std::string& dataType);
  void store(const ChecksumDiff& diff);
  /// Reports `ifEmpty` instead when no group is left.
  void deliver(ChecksumDiff diff, const CacheableDataException& ifEmpty);
  /// Hands a failure to the handler, and answers whether it was one.
  bool reportFailure(const ErrorInfo& error) const;

  Ref<session::SessionProvider> session;
  Ref<IDataCacheRepository> dataCache;
  Transient<std::map<std::string, ParkedParts>> pendingMessages;
};

}  // namespace hfi::core::data::cache

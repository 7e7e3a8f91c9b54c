/*
 * Turns the session's checksum answers into ordinary data messages and keeps the cache in step
 * with them. Parts of a multi-part diff wait in pendingMessages, keyed by data type, until the
 * last missing one arrives and mergeParked joins them. A complete diff goes through store, which
 * writes it and adds the cached groups it left alone, while a match goes straight to reading the
 * cache. Both paths end in deliver. A cache read or write that fails there is reported and ends
 * the handling of that answer.
 */
#include "content/cache/cached_data_provider.h"

#include <algorithm>

namespace hfi::core::data::cache {

using enum CacheableDataException::Code;

void CachedDataProvider::Awake() {
  // Both lookups throw on failure and come before the listeners, so no handler can run without a
  // repository.
  session = Finder::FindOrThrow<session::SessionProvider>();
  dataCache = Finder::FindOrThrow<IDataCacheRepository>();
  session->AddListener<ChecksumDiff>(this, &CachedDataProvider::onChecksumDiff);
  session->AddListener<ChecksumMatch>(this, &CachedDataProvider::onChecksumMatch);
  session->AddListener<GetChecksummedDataError>(this, &CachedDataProvider::onServerError);
}

std::optional<StringMap> CachedDataProvider::GetChecksums(const std::string& dataType) {
  if (!dataCache->Enabled()) return std::nullopt;
  auto [checksums, error] = dataCache->GetChecksums(dataType);
  // A failed read is reported but still returns what came with it; only a disabled cache gives
  // none.
  reportFailure(error);
  return std::move(checksums);
}

void CachedDataProvider::onChecksumDiff(const ChecksumDiff& diff) {
  const std::int64_t expected = ChecksumDiffUtil::ExpectedMessages(diff);
  // A single-part answer skips parking altogether. With xOfY {0, 2} three parts are expected, so
  // the first two calls return here and the third goes on to the merge.
  if (expected > 1 && std::ssize(park(diff).parts) < expected) return;

  if (!pendingMessages->contains(diff.dataType)) {
    store(diff);
  } else if (const auto merged = mergeParked(diff.dataType)) {
    store(*merged);
  }
}

void CachedDataProvider::onChecksumMatch(const ChecksumMatch& match) {
  if (!dataCache->Enabled()) {
    reportFailure(CacheableDataException(
        match.dataType, "Received ChecksumMatch while data cache is disabled", STORAGE_UNAVAILABLE_ERROR));
    return;
  }
  const auto [cached, error] = dataCache->GetCachedDiff(match.dataType);
  if (reportFailure(error)) return;
  deliver(cached,
          {match.dataType, "Checksum matched but stored data was empty", CHECKSUM_MATCH_STORAGE_READ_ERROR});
}

void CachedDataProvider::onServerError(const GetChecksummedDataError& error) {
  reportFailure(CacheableDataException(error.dataType, error.reason, SERVER_RESPONSE_ERROR));
}

const CachedDataProvider::ParkedParts& CachedDataProvider::park(const ChecksumDiff& part) {
  const auto earlier = pendingMessages->find(part.dataType);
  // The first part to arrive fixes the count for the whole answer, and later parts are checked
  // against it.
  const std::int64_t expected =
      earlier != pendingMessages->end() ? earlier->second.expected : ChecksumDiffUtil::ExpectedMessages(part);
  const int index = ChecksumDiffUtil::MessageIndex(part);
  if (index < 0 || index >= expected) throw OutOfRangeException("The ChecksumDiff's index is out of range.");

  // The entry is created only after the range check, so a rejected index leaves nothing parked.
  ParkedParts& parked = (*pendingMessages)[part.dataType];
  parked.expected = expected;
  // A repeated index is reported, but the newer part still replaces the older one.
  if (!parked.parts.insert_or_assign(index, part).second) {
    reportFailure(CacheableDataException(part.dataType, "Duplicate ChecksumDiff received from server",
                                         MULTIPART_MESSAGE_DUPLICATED));
  }
  return parked;
}

std::optional<ChecksumDiff> CachedDataProvider::mergeParked(const std::string& dataType) {
  const ParkedParts& parked = pendingMessages->at(dataType);
  if (std::ssize(parked.parts) < parked.expected) {
    reportFailure(
        CacheableDataException(dataType, "Missing multi-part ChecksumDiff", MULTIPART_MESSAGE_MISSING));
    return std::nullopt;
  }

  ChecksumDiff merged;
  merged.dataType = dataType;
  // The map runs in index order, so a group named by two parts ends up as the later part has it.
  for (const auto& [index, part] : parked.parts) {
    ChecksumDiffUtil::ApplyDiff(merged, part);
  }
  // A group that the parts name and the merge lacks was deleted, and the cache has to learn of that.
  StringMap named = ChecksumDiffUtil::GetChecksums(merged);
  for (const auto& [index, part] : parked.parts) {
    for (const ChecksumDiffInfo& entry : part.checksumDiffs) {
      // The insertion succeeds once per group, so a group that two parts delete is passed on once,
      // and one that survived the merge is not marked as deleted.
      if (entry.IsDeleted() && named.try_emplace(entry.group).second) {
        merged.checksumDiffs.push_back(entry);
      }
    }
  }
  pendingMessages->erase(dataType);
  return merged;
}

void CachedDataProvider::store(const ChecksumDiff& diff) {
  const CacheableDataException empty(diff.dataType, "Cache read empty after write",
                                     CHECKSUM_DIFF_STORAGE_READ_ERROR);
  if (!dataCache->Enabled()) {
    deliver(diff, empty);
    return;
  }

  // This has to be read before the write. What remains after the loop are cached groups that the
  // diff does not name: with a and b cached and a diff of b, a remains, and the whole must be read
  // back. If nothing remains, the diff is already the whole and the second read is spared.
  auto [untouched, error] = dataCache->GetChecksums(diff.dataType);
  if (reportFailure(error)) return;
  for (const ChecksumDiffInfo& entry : diff.checksumDiffs) {
    untouched.erase(entry.group);
  }
  if (reportFailure(dataCache->Write(diff))) return;

  const auto whole =
      untouched.empty() ? CacheRead<ChecksumDiff>{diff} : dataCache->GetCachedDiff(diff.dataType);
  if (reportFailure(whole.error)) return;
  deliver(whole.value, empty);
}

void CachedDataProvider::deliver(ChecksumDiff diff, const CacheableDataException& ifEmpty) {
  // Deletions matter only to the cache; their entries must not reach the merge, which would ask
  // them for data.
  std::erase_if(diff.checksumDiffs, [](const ChecksumDiffInfo& entry) { return entry.IsDeleted(); });
  if (diff.checksumDiffs.empty()) {
    reportFailure(ifEmpty);
  } else {
    session->DispatchOfflineMessage(ChecksumDiffUtil::GetMergedMessage(diff), /*sanitize=*/false);
  }
}

bool CachedDataProvider::reportFailure(const ErrorInfo& error) const {
  if (error.Succeeded()) return false;
  if (ErrorHandler) {
    ErrorHandler->Handle(error);
  } else {
    Log::Error("Unhandled CachedData error: " + error.ToString(), this);
  }
  return true;
}

}  // namespace hfi::core::data::cache

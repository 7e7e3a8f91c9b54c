/*
 * Helpers that count, combine and unpack the parts of a checksum diff, and the request constructor
 * that attaches the checksums already held. The diff functions keep no state and identify an entry
 * by its group.
 */
#include "content/cache/checksum_messages.h"

#include "content/cache/cached_data_provider.h"

namespace hfi::core::data::cache {
namespace {

const std::shared_ptr<NetworkMessageEvent>& DataOf(const ChecksumDiffInfo& entry) {
  if (!entry.data) throw ArgumentException("The group \"" + entry.group + "\" has no data.");
  return entry.data;
}

}  // namespace

CacheableDataRequest::CacheableDataRequest(std::string dataType) : dataType(std::move(dataType)) {
  // Without a provider, or with its cache disabled, the checksums stay unset.
  if (const auto provider = Finder::TryFind<CachedDataProvider>()) {
    // The parameter was moved from above, so the member has to be read here.
    checksums = provider->GetChecksums(this->dataType);
  }
}

std::int64_t ChecksumDiffUtil::ExpectedMessages(const ChecksumDiff& diff) {
  // The second number is the last index, so {0, 2} means 3 messages; a missing or shorter list
  // means 1. Widening before the addition keeps the largest int from overflowing.
  return diff.xOfY && diff.xOfY->size() >= 2 ? std::int64_t{diff.xOfY->at(1)} + 1 : 1;
}

int ChecksumDiffUtil::MessageIndex(const ChecksumDiff& diff) {
  return diff.xOfY && !diff.xOfY->empty() ? diff.xOfY->front() : 0;
}

void ChecksumDiffUtil::ApplyDiff(ChecksumDiff& source, const ChecksumDiff& newPartials) {
  // Deleted entries are in this map too, which is how their groups get removed from the source.
  const StringMap replaced = GetChecksums(newPartials);
  std::erase_if(source.checksumDiffs, [&](const auto& entry) { return replaced.contains(entry.group); });
  for (const ChecksumDiffInfo& entry : newPartials.checksumDiffs) {
    if (!entry.IsDeleted()) {
      source.checksumDiffs.push_back(entry);
    }
  }
}

std::shared_ptr<NetworkMessageEvent> ChecksumDiffUtil::GetMergedMessage(const ChecksumDiff& diff) {
  if (diff.checksumDiffs.empty()) {
    throw ArgumentException("ChecksumDiff must contain at least one ChecksumDiffInfo to construct a message");
  }
  const auto& first = DataOf(diff.checksumDiffs.front());
  const auto* mergeable = dynamic_cast<const IMergeableMessage*>(first.get());
  // A lone entry or a message that cannot be merged is returned as it is, without looking at the
  // data of other entries.
  if (mergeable == nullptr || diff.checksumDiffs.size() == 1) return first;

  IMergeableMessage::Messages messages;
  for (const ChecksumDiffInfo& entry : diff.checksumDiffs) {
    messages.push_back(DataOf(entry));
  }
  return mergeable->MergeMessages(messages);
}

StringMap ChecksumDiffUtil::GetChecksums(const ChecksumDiff& diff) {
  StringMap checksums;
  for (const ChecksumDiffInfo& entry : diff.checksumDiffs) {
    // When a group occurs twice, the later entry's checksum wins.
    checksums[entry.group] = entry.checksum;
  }
  return checksums;
}

}  // namespace hfi::core::data::cache

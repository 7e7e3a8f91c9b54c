#pragma once

#include "serialization/wire_vocabulary.h"

// Large server data is asked for with the checksums of the groups that the client holds. The server answers
// with the groups that differ, or says that none does.

namespace hfi::core::data::cache {

/// The base of such requests. It takes the checksums from the CachedDataProvider, if there is one.
class CacheableDataRequest : public JsonMessage {
 public:
  const std::string& DataType() const { return dataType; }
  void Describe(MemberList& members) override { members.Add("optionalChecksums", checksums); }

  /// By group.
  std::optional<StringMap> checksums;

 protected:
  explicit CacheableDataRequest(std::string dataType);

 private:
  std::string dataType;
};

/// A message that can be joined with others of its kind.
class IMergeableMessage {
 public:
  using Messages = std::vector<std::shared_ptr<NetworkMessageEvent>>;

  virtual ~IMergeableMessage() = default;
  /// `messages` includes this one.
  virtual std::shared_ptr<NetworkMessageEvent> MergeMessages(const Messages& messages) const = 0;
};

/// One group that changed.
struct ChecksumDiffInfo {
  bool IsDeleted() const { return checksum == "Deleted"; }

  void Describe(MemberList& members) {
    members.Add("group", group).Add("checksum", checksum).Add("data", data);
  }

  std::string group;
  std::string checksum;
  std::shared_ptr<NetworkMessageEvent> data;
};

/// The groups that changed, or one part of them.
struct ChecksumDiff : NetworkMessageEvent {
  std::string dataType;
  std::vector<ChecksumDiffInfo> checksumDiffs;
  /// This part's index from 0, and the index of the last part.
  std::optional<std::vector<int>> xOfY;

  void Describe(MemberList& members) override {
    members.Add("dataType", dataType).Add("checksumDiffs", checksumDiffs).Add("xOfY", xOfY);
  }
};

/// What the client holds is up to date.
struct ChecksumMatch : NetworkMessageEvent {
  std::string dataType;

  void Describe(MemberList& members) override { members.Add("dataType", dataType); }
};

struct GetChecksummedDataError : NetworkMessageEvent {
  std::string dataType;
  std::string reason;

  void Describe(MemberList& members) override { members.Add("dataType", dataType).Add("reason", reason); }
};

namespace ChecksumDiffUtil {

std::int64_t ExpectedMessages(const ChecksumDiff& diff);
int MessageIndex(const ChecksumDiff& diff);
/// The groups of `newPartials` replace those of `source`; a deleted one only removes.
void ApplyDiff(ChecksumDiff& source, const ChecksumDiff& newPartials);
/// All entries' data as one message when it can be merged, else the first entry's. Throws ArgumentException
/// when there is no entry, or one that it needs has no data.
std::shared_ptr<NetworkMessageEvent> GetMergedMessage(const ChecksumDiff& diff);
/// By group.
StringMap GetChecksums(const ChecksumDiff& diff);

}  // namespace ChecksumDiffUtil
}  // namespace hfi::core::data::cache

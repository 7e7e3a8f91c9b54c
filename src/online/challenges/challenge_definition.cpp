#include "online/challenges/challenge_definition.h"

#include "foundation/util/list_util.h"
#include "runtime/core/format.h"

namespace qiv::challenges {

void ChallengeModel::Describe(runtime::MemberList& members) {
  members.Add("ChallengeID", ChallengeID)
      .Add("Progress", Progress)
      .Add("LastCheckedProgress", LastCheckedProgress)
      .Add("LastSyncedProgress", LastSyncedProgress);
}

std::string ChallengeDefinition::ToString() const {
  return runtime::Format(
      "[{0}, ChallengeID={1}, Progress={2}, LastCheckedProgress={3}, LastSyncedProgress={4}]",
      TypeOf(*this).ShortName(), ChallengeID(), Progress(), LastCheckedProgress(), LastSyncedProgress());
}

int ChallengeDefinition::MergedProgress(int otherProgress) const {
  // The other value comes from outside, and may be anything.
  const std::int64_t gainedElsewhere =
      std::max<std::int64_t>(0, std::int64_t{otherProgress} - LastSyncedProgress());
  return static_cast<int>(
      std::clamp<std::int64_t>(Progress() + gainedElsewhere, otherProgress, std::numeric_limits<int>::max()));
}

void ChallengeDefinition::Load(int progress, int lastChecked, int lastSynced) {
  model = {ChallengeID(), progress, lastChecked, lastSynced};
}

ChallengeDefinition& ChallengeDefinition::TaggedAs(std::initializer_list<std::string> newTags) {
  tags.insert(tags.end(), newTags);
  return *this;
}

bool ChallengeDefinition::HasTag(std::string_view tag) const { return Utils::ListUtil::Contains(tags, tag); }

std::string ChallengeDefinition::GetGooglePlayID() const {
  for (const std::string& tag : tags) {
    if (tag.starts_with(googlePlayHeader)) return tag.substr(googlePlayHeader.size());
  }
  return "";
}

}  // namespace qiv::challenges

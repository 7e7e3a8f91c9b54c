#pragma once

#include <vector>

#include "companions/barrow/data/piece_data.h"
#include "runtime/json/wire_object.h"

namespace barrow {

class SoloCampaign;

/// Says which artifacts can be claimed in a chapter. This base gives a fixed list; the others look at the
/// chapter before, so the new encounter must have been added to the campaign.
class EncounterArtifacts : public runtime::TypeHinted {
 public:
  virtual std::vector<const ArtifactData*> GetArtifacts(const SoloCampaign& campaign) const;

  void Describe(MemberList& members) override;
  virtual void Resolve(const ContentPlace& place);

  Links<ArtifactData> artifacts;
};

struct ArtifactSelection {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  Link<ArtifactData> artifact;
  Link<ArtifactData> alternateIfAlreadyClaimed;
};

class EncounterArtifactsAddIfUnclaimedOr : public EncounterArtifacts {
 public:
  std::vector<const ArtifactData*> GetArtifacts(const SoloCampaign& campaign) const override;

  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place) override;

  std::vector<ArtifactSelection> selections;
};

/// Adds the previous chapter's artifacts, less those of `unclaimedFromLastLevel` that were recovered there.
class EncounterArtifactsWithUnclaimed : public EncounterArtifacts {
 public:
  std::vector<const ArtifactData*> GetArtifacts(const SoloCampaign& campaign) const override;

  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place) override;

  Links<ArtifactData> unclaimedFromLastLevel;
};

void RegisterEncounterArtifacts();

}  // namespace barrow

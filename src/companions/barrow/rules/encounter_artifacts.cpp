/*
 * Works out which artifacts a chapter offers. Each rule starts from a fixed list; two of them then
 * look at the encounter before the newest one and swap or carry over artifacts by what was
 * recovered there. `Resolve` binds the links under the names that `Describe` gives them, and
 * `GetArtifacts` follows those links, so it must run last. The campaign is only read.
 */
#include "companions/barrow/rules/encounter_artifacts.h"

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"
#include "runtime/json/wire_types.h"

namespace barrow {
namespace {

// The newest encounter is last, so the one before it is at `count - 2`: index 1 of three. The size
// is tested first because the subtraction is unsigned and would wrap.
const SoloCampaignEncounter* PreviousEncounter(const SoloCampaign& campaign) {
  const std::size_t count = campaign.encounters.size();
  return count < 2 ? nullptr : campaign.encounters[count - 2].get();
}

}  // namespace

std::vector<const ArtifactData*> EncounterArtifacts::GetArtifacts(const SoloCampaign& /*campaign*/) const {
  return TargetsOf(artifacts);
}

void EncounterArtifacts::Describe(MemberList& members) { members.Add("artifacts", artifacts); }

void EncounterArtifacts::Resolve(const ContentPlace& place) { place.Bind("artifacts", artifacts); }

void ArtifactSelection::Describe(MemberList& members) {
  members.Add("artifact", artifact).Add("alternateIfAlreadyClaimed", alternateIfAlreadyClaimed);
}

void ArtifactSelection::Resolve(const ContentPlace& place) {
  place.Bind("artifact", artifact);
  place.Bind("alternateIfAlreadyClaimed", alternateIfAlreadyClaimed);
}

std::vector<const ArtifactData*> EncounterArtifactsAddIfUnclaimedOr::GetArtifacts(
    const SoloCampaign& campaign) const {
  const SoloCampaignEncounter* previous = PreviousEncounter(campaign);
  std::vector<const ArtifactData*> result = TargetsOf(artifacts);
  for (const ArtifactSelection& selection : selections) {
    // In a campaign's first chapter there is no previous encounter, so nothing counts as claimed
    // and the first choice is offered.
    const bool isClaimed = previous && previous->HasRecovered(*selection.artifact);
    result.push_back(isClaimed ? selection.alternateIfAlreadyClaimed : selection.artifact);
  }
  return result;
}

void EncounterArtifactsAddIfUnclaimedOr::Describe(MemberList& members) {
  members.Add("selections", selections);
  EncounterArtifacts::Describe(members);
}

void EncounterArtifactsAddIfUnclaimedOr::Resolve(const ContentPlace& place) {
  EncounterArtifacts::Resolve(place);
  place.ResolveAll("selections", selections);
}

std::vector<const ArtifactData*> EncounterArtifactsWithUnclaimed::GetArtifacts(
    const SoloCampaign& campaign) const {
  std::vector<const ArtifactData*> result = TargetsOf(artifacts);
  if (const SoloCampaignEncounter* previous = PreviousEncounter(campaign)) {
    std::ranges::copy_if(previous->artifacts, std::back_inserter(result), [&](const ArtifactData* artifact) {
      // Only an artifact that is both recovered and listed is left out. If A, B and C were
      // offered, A and B recovered, and only A listed, then B and C carry over.
      return !previous->HasRecovered(*artifact) || !Contains(unclaimedFromLastLevel, artifact);
    });
  }
  return result;
}

void EncounterArtifactsWithUnclaimed::Describe(MemberList& members) {
  members.Add("unclaimedFromLastLevel", unclaimedFromLastLevel);
  EncounterArtifacts::Describe(members);
}

void EncounterArtifactsWithUnclaimed::Resolve(const ContentPlace& place) {
  EncounterArtifacts::Resolve(place);
  place.Bind("unclaimedFromLastLevel", unclaimedFromLastLevel);
}

void RegisterEncounterArtifacts() {
  runtime::RegisterWireTypes<EncounterArtifacts, EncounterArtifactsAddIfUnclaimedOr,
                             EncounterArtifactsWithUnclaimed>();
}

}  // namespace barrow

/*
 * Keeps a campaign as a list of chapters in authored order, where the number played is also the
 * index of the next one. Adding extends the list, and removing takes back only its last entry.
 * Events are looked up across the chapters played so far, which lets a later chapter ask about an
 * earlier one.
 */
#include "companions/barrow/model/solo_campaign.h"

#include "companions/barrow/data/barrow_content.h"

namespace barrow {

CampaignPtr ToCampaign(const SoloCampaignData& data, const PlayerPtr& player) {
  auto campaign = std::make_shared<SoloCampaign>();
  campaign->data = &data;
  campaign->player = player;
  campaign->playerID = player->playerID;
  return campaign;
}

void SoloCampaign::AddEncounter(CampaignEncounterPtr added) {
  added->SetCampaign(*this);
  encounter = added;
  encounters.push_back(std::move(added));
}

void SoloCampaign::RemoveEncounter(const SoloCampaignEncounter& removed) {
  if (&removed != encounter.get()) return;
  // This can destroy `removed`, so a caller without its own pointer must not use it afterwards.
  // The chapter before does not become current again: `encounter` stays null until the next
  // `AddEncounter`.
  std::erase(encounters, encounter);
  encounter = nullptr;
}

const SoloCampaignEncounterData* SoloCampaign::GetNextEncounter() const {
  // With two of three chapters played this gives index 2, the third; with three played it gives
  // null.
  return encounters.size() < data->encounters.size() ? &data->encounters[encounters.size()] : nullptr;
}

CampaignEvent* SoloCampaign::GetEvent(const CampaignEventData* event) const {
  for (const CampaignEncounterPtr& played : encounters) {
    if (CampaignEvent* found = played->GetEventForData(event)) return found;
  }
  return nullptr;
}

bool SoloCampaign::HasCompleted(const CampaignEventData* event) const {
  const CampaignEvent* found = GetEvent(event);
  return found && found->isCompleted;
}

std::string SoloCampaign::ToString() const {
  return fmt::format("[SoloCampaign {}, {}]", data ? data->expansionName : "", campaignID.ToString());
}

void SoloCampaign::Describe(MemberList& members) {
  members.Add("dataID", dataID)
      .Add("encounters", encounters)
      .Add("playerID", playerID)
      .Add("pieceID", pieceID);
  members.Add("dialogsShown", dialogsShown).Add("campaignID", campaignID);
}

void SoloCampaign::OnBeforeWrite() {
  dataID = IdOf(data);
  // Without a linked player, the id that was read stays and is written back unchanged.
  if (player) {
    playerID = player->playerID;
  }
  pieceID = playerPiece ? playerPiece->key : "";
}

bool SoloCampaign::Relink(const BarrowContent& content) {
  data = content.soloCampaigns.Saved(dataID);
  playerPiece = content.FindPiece(pieceID);
  // `back()` below needs at least one chapter, and more chapters than are authored could not be
  // matched to the list.
  if (!data || encounters.empty() || encounters.size() > data->encounters.size()) return false;
  for (const CampaignEncounterPtr& played : encounters) {
    if (!played || !played->Relink(content)) return false;
    played->SetCampaign(*this);
  }
  encounter = encounters.back();
  return true;
}

bool MarkShown(std::vector<std::string>& dialogsShown, const std::string& id) {
  if (Contains(dialogsShown, id)) return false;
  dialogsShown.push_back(id);
  return true;
}

}  // namespace barrow

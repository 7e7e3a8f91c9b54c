/*
 * Keeps the roster, the remembered seats, the game being set up and the solo campaigns in memory.
 * Changes to the model only set the dirty flag through `MarkDirty`, and the file is written later,
 * whereas seat choices go straight to the preferences and are saved at once. `startNewGame` must
 * run before either encounter is initialized, since both are stored in the game it creates. A
 * campaign is first given an encounter and listed, and only `ContinueCampaign` makes it the one in
 * progress.
 */
#include "companions/barrow/data_manager.h"

#include "foundation/util/list_util.h"
#include "runtime/core/unicode.h"
#include "runtime/device/preferences.h"

namespace barrow {
namespace {

using Utils::ListUtil::TakeAtRandom;
namespace Preferences = runtime::Preferences;

constexpr const char* kSoloPlayerKey = "soloPlayerID";
constexpr const char* kSoloColorKey = "soloPlayerColor";

// Gives "playerID_for_red" for the colour key "red". The result is a stored preference key, so
// another prefix would no longer find the seats remembered so far.
std::string SeatKey(const std::string& colorKey) { return "playerID_for_" + colorKey; }

// Ignores case, so "Mole" and "MOLE" count as the same name.
bool HasName(const PlayerData& player, const std::string& name) {
  return runtime::unicode::ToLower(player.name) == runtime::unicode::ToLower(name);
}

}  // namespace

BarrowDataManager& BarrowDataManager::Get() {
  // The cast to a reference throws `std::bad_cast` when the current data manager is of another
  // class.
  return dynamic_cast<BarrowDataManager&>(*companions::Managers::Get()->cdm);
}

const ArtifactData& BarrowDataManager::getArtifactDataForKey(const std::string& key) const {
  const ArtifactData* artifact = Content().FindArtifact(key);
  if (!artifact) throw KeyNotFoundException("There is no artifact \"" + key + "\".");
  return *artifact;
}

void BarrowDataManager::SetExpansion(const ExpansionData& expansion) {
  Log::Info("[BarrowDataManager] Setting expansion:" + expansion.name);
  // Only the address is kept, so the expansion must outlive its selection.
  selectedExpansion = &expansion;
}

// The list and the map share one object, so `FindPlayer` knows the new player without a reload.
// The ID must not be empty, because that entry of the map belongs to the unnamed player.
void BarrowDataManager::addPlayer(const PlayerPtr& player) {
  model.players.push_back(player);
  playerMap[player->playerID] = player;
  MarkDirty();
}

bool BarrowDataManager::playerNameAvailable(const std::string& name) const {
  return std::ranges::none_of(model.players, [&](const PlayerPtr& player) {
    // Players without an ID are not in `playerMap` after loading, so their names stay free.
    return !player->playerID.IsEmpty() && HasName(*player, name);
  });
}

PlayerPtr BarrowDataManager::FindPlayer(const ItemID& id) const {
  const auto found = playerMap.find(id);
  return found == playerMap.end() ? nullptr : found->second;
}

void BarrowDataManager::persistPlayerSelection(const ItemID& playerID, const std::string& colorKey) {
  Preferences::SetString(SeatKey(colorKey), playerID.ToString());
  Preferences::Save();
}

void BarrowDataManager::clearPlayerSelection(const std::string& colorKey) {
  Preferences::DeleteKey(SeatKey(colorKey));
  Preferences::Save();
}

void BarrowDataManager::persistSoloPlayerSelection(const ItemID& playerID, const std::string& colorKey) {
  Preferences::SetString(kSoloPlayerKey, playerID.ToString());
  Preferences::SetString(kSoloColorKey, colorKey);
  Preferences::Save();
}

void BarrowDataManager::clearSoloPlayerSelection() {
  Preferences::DeleteKey(kSoloPlayerKey);
  Preferences::DeleteKey(kSoloColorKey);
  Preferences::Save();
}

PlayerPtr BarrowDataManager::RememberedPlayer(const std::string& colorKey) const {
  return playerInPreference(SeatKey(colorKey));
}

PlayerPtr BarrowDataManager::RememberedSoloPlayer() const { return playerInPreference(kSoloPlayerKey); }

std::string BarrowDataManager::RememberedSoloColor() const { return Preferences::GetString(kSoloColorKey); }

PlayerPtr BarrowDataManager::playerInPreference(const std::string& key) const {
  // A preference that does not parse as an ID ends as null, and so does an ID whose player is no
  // longer on the roster.
  const std::optional<ItemID> id = ItemID::TryParse(Preferences::GetString(key));
  return id ? FindPlayer(*id) : nullptr;
}

// Replaces any game in progress. Every active seat must have both its player and its piece set, as
// they are dereferenced here. The ID and the colour key are stored next to the pointers because
// `relinkEntry` uses them to find player and piece again.
void BarrowDataManager::startNewGame(const std::vector<PlayerInitData>& players) {
  gameInProgress = std::make_shared<GameData>();
  for (const PlayerInitData& seat : players) {
    if (!seat.isActive) continue;
    gameInProgress->playerData.push_back(
        std::make_shared<PlayerGameData>(PlayerGameData{.playerID = seat.playerData->playerID,
                                                        .player = seat.playerData,
                                                        .piece = seat.pieceData,
                                                        .colorKey = seat.pieceData->key}));
  }
}

void BarrowDataManager::InitializeEncounter(const EncounterData& encounterData) {
  gameInProgress->encounter = ToEncounter(encounterData);
  // `testEvent` is normally null; when it is set, it comes first among the events.
  gameInProgress->encounter->DrawEvents(testEvent);
}

void BarrowDataManager::InitializeSoloEncounter(const SoloEncounterData& encounterData) {
  gameInProgress->soloEncounter = ToEncounter(encounterData);
}

// Draws from a local copy of the expansion's list, so the authored list stays whole. `count` must
// not exceed the number of artifacts there, or the copy runs out before the loop ends; 0 gives an
// empty result.
std::vector<const ArtifactData*> BarrowDataManager::getRandomArtifacts(int count) const {
  std::vector<const ArtifactData*> left = TargetsOf(selectedExpansion->artifacts);
  std::vector<const ArtifactData*> drawn;
  while (std::ssize(drawn) < count) {
    drawn.push_back(TakeAtRandom(left));
  }
  return drawn;
}

const PlayerPieceData* BarrowDataManager::getCurrentPlayerPiece() const {
  if (gameInProgress && !gameInProgress->playerData.empty()) return gameInProgress->playerData.front()->piece;
  return campaignInProgress ? campaignInProgress->playerPiece : nullptr;
}

// Looks only at the unfinished campaigns, so the name of a completed one can be used again.
bool BarrowDataManager::soloCampaignNameAvailable(const std::string& name) const {
  return std::ranges::none_of(model.soloCampaigns,
                              [&](const CampaignPtr& campaign) { return HasName(*campaign->player, name); });
}

// The encounter comes before the listing, so that a listed campaign already has a current one. The
// campaign's data must hold at least one encounter.
void BarrowDataManager::InitializeSoloCampaign(const CampaignPtr& campaign) {
  InitializeSoloCampaignEncounter(*campaign, campaign->data->encounters.front());
  model.soloCampaigns.Add(campaign);
  MarkDirty();
}

void BarrowDataManager::InitializeSoloCampaignEncounter(SoloCampaign& campaign,
                                                        const SoloCampaignEncounterData& encounterData) {
  campaign.AddEncounter(std::make_shared<SoloCampaignEncounter>(encounterData, Content()));
  // Relies on `AddEncounter` having made the new encounter the current one. Marking the model
  // dirty is left to the callers.
  campaign.encounter->InitializeArtifacts();
}

void BarrowDataManager::ResetCurrentCampaignEncounter(SoloCampaign& campaign) {
  // Must be read before the removal, after which `campaign.encounter` no longer leads to this
  // chapter. If the campaign is in progress, the caller has to follow with `ContinueCampaign`, so
  // that changes of the new encounter are saved too.
  const SoloCampaignEncounterData& chapter = *campaign.encounter->data;
  campaign.RemoveEncounter(*campaign.encounter);
  InitializeSoloCampaignEncounter(campaign, chapter);
  MarkDirty();
}

void BarrowDataManager::ContinueCampaign(CampaignPtr campaign) {
  campaignInProgress = std::move(campaign);
  // A change only sets the flag, so several within one frame cost a single write. The parameter
  // has been moved from by now, hence the use of the member.
  encounterChanges = campaignInProgress->encounter->onChanged.Subscribe([this] { MarkDirty(); });
  model.campaignInProgressID = campaignInProgress->campaignID;
  MarkDirty();
}

void BarrowDataManager::DiscontinueCampaign() {
  encounterChanges.Reset();
  campaignInProgress = nullptr;
  // With the ID cleared, `loadCampaigns` does not take the campaign up again at the next start.
  model.campaignInProgressID = ItemID::Empty();
  MarkDirty();
}

void BarrowDataManager::DeleteCampaign(const SoloCampaign& campaign) {
  // Compares addresses, so it must be given the listed object itself and not a copy. The list
  // still holds the campaign after `DiscontinueCampaign` has let go of it, which keeps the
  // reference valid up to the removal.
  if (&campaign == campaignInProgress.get()) {
    DiscontinueCampaign();
  }
  model.soloCampaigns.Remove(campaign);
  MarkDirty();
}

void BarrowDataManager::CompleteCampaign(CampaignPtr campaign) {
  // The pointer held by the parameter keeps the campaign alive between the two lists. The dirty
  // flag set here also covers the addition below, since the write comes only later.
  DeleteCampaign(*campaign);
  model.completedSoloCampaigns.Add(std::move(campaign));
}

}  // namespace barrow

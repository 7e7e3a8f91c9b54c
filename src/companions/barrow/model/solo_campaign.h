#pragma once

#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/model/campaign_encounter.h"
#include "companions/barrow/model/game_data.h"

namespace barrow {

/// One player's way through the chapters of a campaign.
class SoloCampaign : public Object {
 public:
  SoloCampaign() = default;
  SoloCampaign(const SoloCampaign&) = delete;

  /// Makes it the current one.
  void AddEncounter(CampaignEncounterPtr added);
  /// Does nothing unless it is the current one.
  void RemoveEncounter(const SoloCampaignEncounter& removed);
  void AddPlayerPiece(const PlayerPieceData* piece) { playerPiece = piece; }

  /// Whether a colour is chosen and the current encounter has begun.
  bool Initialized() const { return playerPiece && encounter->currentTurn != -1; }
  /// Null after the last.
  const SoloCampaignEncounterData* GetNextEncounter() const;
  /// Null for an event of a chapter that was not reached.
  CampaignEvent* GetEvent(const CampaignEventData* event) const;
  bool HasCompleted(const CampaignEventData* event) const;
  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite();
  /// Everything but `player`. False when it cannot be played.
  bool Relink(const BarrowContent& content);

  const SoloCampaignData* data = nullptr;
  /// Those played so far; the last is `encounter`.
  std::vector<CampaignEncounterPtr> encounters;
  CampaignEncounterPtr encounter;
  PlayerPtr player;
  ItemID playerID = ItemID::Empty();
  /// Null until it is chosen.
  const PlayerPieceData* playerPiece = nullptr;
  std::vector<std::string> dialogsShown;
  ItemID campaignID;

 private:
  int dataID = 0;
  std::string pieceID;
};
using CampaignPtr = std::shared_ptr<SoloCampaign>;

/// A new campaign of the player's, with a new id and no encounter yet.
CampaignPtr ToCampaign(const SoloCampaignData& data, const PlayerPtr& player);

/// Adds the id to a list of dialogs that show only once, and answers whether this is that once.
bool MarkShown(std::vector<std::string>& dialogsShown, const std::string& id);

}  // namespace barrow

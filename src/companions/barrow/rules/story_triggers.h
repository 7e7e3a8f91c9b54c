/*
 * Declares rules whose effects the player sees or that later rules and scoring read. Their fields
 * are filled from content and bound or checked by `Resolve`; `Execute` is const and changes only
 * the event's surroundings. Timed rules take their moment from the content, while those derived
 * from `LocationTrigger` run when their event is completed. Message rules tied to places report
 * them through `NamedLocations`, so that they can be held against the chapter's board.
 */
#pragma once

#include <string>

#include "companions/barrow/rules/trigger_data.h"

// The rules that tell the story, mark the board, reward the player and end the chapter.

namespace barrow {

class TriggerDisplayMessage : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  std::string message;
  std::string title;
  std::string icon;
};

// The location is compared when the moment comes, not remembered: a player who arrives later does
// not get the message unless the rule fires again.
class TriggerDisplayMessageInLocation : public TriggerDisplayMessage {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;
  Links<BoardPieceData> NamedLocations() const override { return locations; }

  Links<BoardPieceData> locations;
};

// One entry of `TriggerDisplayLocationBasedMessage`. Title, message and icon are all checked, even
// for an entry that a later one overrules.
struct LocationBasedMessage {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  Link<BoardPieceData> location;
  std::string title;
  std::string message;
  std::string icon;
};

/// Of two messages for one location, the later counts.
class TriggerDisplayLocationBasedMessage : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;
  Links<BoardPieceData> NamedLocations() const override;

  std::vector<LocationBasedMessage> messages;
};

class TriggerDisplayBoardIcon : public LocationTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Link<BoardIconData> icon;
  /// Which of the location's two places it takes.
  int index = 0;
};

/// Marks the location as searched, for `TriggerDisabledIfHacked`.
class TriggerHackDataPort : public LocationTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
};

// Raises the location's count, which `TriggerEnabledIfBeaconPlanted` tests for being above zero.
class TriggerPlantBeacon : public LocationTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
};

class TriggerAddArtifacts : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Links<ArtifactData> artifacts;
};

// Stores the number under the same keys that the scoring criteria read, so a criterion without a
// cell can score it.
class TriggerSetPlayerValue : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;

  PlayerValues key = PlayerValues::Tokens;
  int value = 0;
};

/// Without a status, the player is asked how the chapter ended.
class TriggerCompleteEncounter : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;

  PlayerStatus withStatus = PlayerStatus::Unknown;
};

}  // namespace barrow

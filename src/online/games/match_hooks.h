#pragma once

#include "foundation/vocabulary.h"
#include "serialization/messages/game_sessions.h"
#include "serialization/records/match_type.h"

// What the online screens ask of a match client. The hub has none: it plays its matches in sibling apps.

namespace online {

using Networking::game::HFIGameSession, Networking::game::HFIPlayerSession;

/// The model of the current match, which `Finder` finds in an app that plays matches itself.
class IMatchModel {
 public:
  virtual ~IMatchModel() = default;

  virtual std::optional<GameID> GetGameID() const = 0;
  virtual hfi::core::match::MatchType GetMatchType() const = 0;
  virtual bool MatchInitialized() const = 0;
  virtual void Uninitialize() = 0;
  virtual Failable ReJoinOnlineMatch(const HFIGameSession& session, int retries) = 0;
  /// Shows the menu to which a finished match leads.
  virtual Routine GetPostMatchMenuCommand() = 0;
  /// Leaves the match on screen, if any, for a turn of another game.
  virtual Routine MoveToPBMPlaymat(const GameID& gameID) = 0;
  virtual Routine StartCampaignScenario(const std::string& scenarioKey) = 0;
  /// Tells the local player what a resignation did to the rating.
  virtual Routine ShowResignation(int eloChange, int newEloRating) = 0;
};

/// The ways into a live match. A match client fills in `Static<LiveMatchClient>()`.
struct LiveMatchClient {
  std::function<Failable(const HFIGameSession&, bool isRejoin, const std::string& scenario, int retries)>
      join;
  std::function<Failable(const HFIPlayerSession&, const std::string& scenario)> reconnect;
};

inline constexpr const char* kDefaultScenario = "Default";

/// A command that ends with the status of a failed join: code 500, and a text key as its message.
Failable FailedJoin();
/// Without a match client these two give `FailedJoin`.
Failable JoinLiveMatch(const HFIGameSession& session, bool isRejoin, const std::string& scenario,
                       int retries);
Failable ReconnectToLiveMatch(const HFIPlayerSession& session, const std::string& scenario);

}  // namespace online

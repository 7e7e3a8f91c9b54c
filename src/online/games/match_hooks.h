#pragma once

#include "foundation/vocabulary.h"
#include "serialization/messages/game_sessions.h"
#include "serialization/records/match_type.h"
#include "storage/saves/match_init_data.h"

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
  /// Sets the id and the type, and marks the match initialized.
  virtual void ConfigureMatch(const GameID& gameID, hfi::core::match::MatchType matchType) = 0;
  /// Set while a match is being entered: nothing else may enter one then.
  virtual bool EnteringMatch() const = 0;
  virtual void SetEnteringMatch(bool value) = 0;
  /// Set by whoever has already darkened the screen for the match that comes next.
  virtual bool ExpectingRejoin() const = 0;
  virtual void SetExpectingRejoin(bool value) = 0;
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

/// The connection of the match on screen, which `Finder` finds in an app that plays matches itself.
class IMatchHost {
 public:
  virtual ~IMatchHost() = default;

  /// Sends a message to the match's server.
  virtual void Write(std::shared_ptr<WireObject> message) = 0;
};

/// The ways into a live match. A match client fills in `Static<LiveMatchClient>()`.
struct LiveMatchClient {
  std::function<Failable(const HFIGameSession&, bool isRejoin, const std::string& scenario, int retries)>
      join;
  std::function<Failable(const HFIPlayerSession&, const std::string& scenario)> reconnect;
};

inline constexpr const char* kDefaultScenario = "Default";

/// What a turn played on this device needs of the match scene. A match client fills in
/// `Static<MatchScene>()`; without one the calls below do nothing.
struct MatchScene {
  /// Hands the start parameters to the scene's offline match provider, which runs the match.
  std::function<void(const saves::MatchInitData&)> createMatch;
  /// Makes the game-message queue follow this game, dropping what it held.
  std::function<void(const GameID&)> observe;
  /// Draws the eye to the button that leads to the next game waiting on the player.
  std::function<void()> hintNextGame;
  /// Lets the player select on the board again, once a dialog that stood over it has gone.
  std::function<void()> allowSelections;
};

void CreateOfflineMatch(const saves::MatchInitData& data);
void ObserveGameMessages(const GameID& gameID);
void HintNextGame();
void AllowBoardSelections();

/// A command that ends with the status of a failed join: code 500, and a text key as its message.
Failable FailedJoin();
/// Without a match client these two give `FailedJoin`.
Failable JoinLiveMatch(const HFIGameSession& session, bool isRejoin, const std::string& scenario,
                       int retries);
Failable ReconnectToLiveMatch(const HFIPlayerSession& session, const std::string& scenario);

}  // namespace online

/*
 * Puts selections on a clock and takes them off again. SetTimer and SetSimultaneousTimer carry the
 * wait together with the selection requests, and the two Clear messages name the clock by its
 * timerID. DisplayTimer and HideTimer concern only the showing of one account's clock; they are
 * not IGameMessages and so report no game ID.
 */
#pragma once

#include "serialization/messages/match/selection_requests.h"

namespace Tessel::messages::timer {

using Networking::selection::messages::SelectionMessage;

/// Gives one player a selection to make in limited time.
struct SetTimer : NetworkMessageEvent, IGameMessage {
  std::optional<TimerID> timerID;
  std::optional<AccountID> accountID;
  int wait = 0;
  // May be null; GetGameID() then returns nullopt, since the game is known only through this
  // request.
  std::shared_ptr<SelectionMessage> selectionMessage;

  std::optional<GameID> GetGameID() const override {
    return selectionMessage ? selectionMessage->gameID : std::nullopt;
  }

  void Describe(MemberList& members) override {
    members.Add("timerID", timerID)
        .Add("accountID", accountID)
        .Add("wait", wait)
        .Add("selectionMessage", selectionMessage);
  }
};

/// Gives several players a selection each, on one clock.
struct SetSimultaneousTimer : NetworkMessageEvent, IGameMessage {
  std::optional<TimerID> timerID;
  int wait = 0;
  // Holds one request per account, as the account is the map key. The map may be unset, and an
  // entry may hold a null pointer.
  std::optional<OrderedMap<AccountID, std::shared_ptr<SelectionMessage>>> selectionMessageMap;

  /// Does not travel.
  std::optional<GameID> gameID;

  SetSimultaneousTimer() = default;
  explicit SetSimultaneousTimer(GameID gameID) : gameID(gameID) {}

  // Describe() leaves gameID out, so an object made by the default constructor and filled from the
  // described members returns nullopt here until gameID is set separately.
  std::optional<GameID> GetGameID() const override { return gameID; }

  void Describe(MemberList& members) override {
    members.Add("timerID", timerID).Add("wait", wait).Add("selectionMessageMap", selectionMessageMap);
  }
};

/// Stops the clock of a SetTimer.
struct ClearTimer : GameMessage {
  std::optional<TimerID> timerID;

  void Describe(MemberList& members) override {
    members.Add("timerID", timerID);
    GameMessage::Describe(members);
  }
};

/// Stops a shared clock for one player.
struct ClearSimultaneousTimer : GameMessage {
  std::optional<TimerID> timerID;
  // Needed because several players share the clock, so timerID alone would not say which of them
  // is meant.
  std::optional<AccountID> accountID;

  void Describe(MemberList& members) override {
    members.Add("timerID", timerID).Add("accountID", accountID);
    GameMessage::Describe(members);
  }
};

/// Shows a player's clock.
struct DisplayTimer : NetworkMessageEvent {
  std::optional<AccountID> accountID;
  // Travels as waitTime, while the messages that set a clock use the key wait.
  int waitTime = 0;
  std::optional<TimerID> timerID;

  void Describe(MemberList& members) override {
    members.Add("accountID", accountID).Add("waitTime", waitTime).Add("timerID", timerID);
  }
};

/// Hides a player's clock.
struct HideTimer : NetworkMessageEvent {
  std::optional<TimerID> timerID;
  std::optional<AccountID> accountID;

  void Describe(MemberList& members) override { members.Add("timerID", timerID).Add("accountID", accountID); }
};

}  // namespace Tessel::messages::timer

/*
 * Brackets a run of game messages: StartSequence opens it, SequenceMessage wraps one message at a
 * time, and StopSequence closes it. The sequenceID that all three carry ties them together.
 */
#pragma once

#include "serialization/attributes/attributes.h"
#include "serialization/messages/match/game_message.h"

namespace Tessel::messages::sequence {

/// Opens a group of messages that belong together.
struct StartSequence : GameMessage {
  std::optional<SequenceID> sequenceID;
  std::optional<std::string> name;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("sequenceID", sequenceID).Add("name", name).Add("attributes", attributes);
    GameMessage::Describe(members);
  }
};

/// One message of a running sequence.
struct SequenceMessage : NetworkMessageEvent, IGameMessage {
  std::optional<SequenceID> sequenceID;
  // May be null, as it is after the default constructor; GetGameID() then returns nullopt.
  std::shared_ptr<IGameMessage> msg;

  SequenceMessage() = default;
  SequenceMessage(SequenceID sequenceID, std::shared_ptr<IGameMessage> msg)
      : sequenceID(sequenceID), msg(std::move(msg)) {}

  // The wrapper has no gameID of its own and asks the wrapped message, so the two agree; a nested
  // SequenceMessage passes the question further inwards.
  std::optional<GameID> GetGameID() const override { return msg ? msg->GetGameID() : std::nullopt; }
  std::string ToString() const override;

  void Describe(MemberList& members) override { members.Add("sequenceID", sequenceID).Add("msg", msg); }
};

/// Closes a sequence.
struct StopSequence : GameMessage {
  std::optional<SequenceID> sequenceID;
  std::optional<std::string> name;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("sequenceID", sequenceID).Add("name", name);
    GameMessage::Describe(members);
  }
};

}  // namespace Tessel::messages::sequence

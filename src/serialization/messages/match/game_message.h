#pragma once

#include "serialization/wire_vocabulary.h"

namespace Tessel::messages {

/// Anything that is about one match.
class IGameMessage {
 public:
  virtual ~IGameMessage() = default;
  virtual std::optional<GameID> GetGameID() const = 0;
};

/// The base of the events of one match.
struct GameMessage : NetworkMessageEvent, IGameMessage {
  std::optional<GameID> gameID;

  std::optional<GameID> GetGameID() const override { return gameID; }
  void Describe(MemberList& members) override { members.AddLeading("gameID", gameID); }

 protected:
  GameMessage() = default;
};

}  // namespace Tessel::messages

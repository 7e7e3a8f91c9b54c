#pragma once

#include "runtime/core/format.h"
#include "serialization/messages/match/game_message.h"

namespace Tessel::messages::effect {

/// The base of visual effects. They travel in envelopes like any message, but are not events.
struct EffectMessage : JsonMessage, IGameMessage {
  std::optional<GameID> gameID;

  std::optional<GameID> GetGameID() const override { return gameID; }
  void Describe(MemberList& members) override { members.AddLeading("gameID", gameID); }
};

/// The event that brings an effect.
struct EffectPlayed : GameMessage {
  std::shared_ptr<EffectMessage> effectMessage;

  std::string ToString() const override {
    return runtime::Format("[EffectPlayed] EffectMessage: {0}", effectMessage);
  }

  void Describe(MemberList& members) override {
    members.Add("effectMessage", effectMessage);
    GameMessage::Describe(members);
  }
};

/// A pause that lets a computer player seem to think.
struct AIDelayEffect : EffectMessage {
  float delayMagnitude = 0;

  void Describe(MemberList& members) override {
    members.Add("delayMagnitude", delayMagnitude);
    EffectMessage::Describe(members);
  }
};

/// Moves a player's camera, then waits for some seconds.
struct CameraTransitionEffect : EffectMessage {
  std::optional<AccountID> playerID;
  std::optional<std::string> cameraID;
  float delayAfter = 0.5f;

  void Describe(MemberList& members) override {
    members.Add("source", playerID).Add("cameraID", cameraID).Add("delayAfter", delayAfter);
    EffectMessage::Describe(members);
  }
};

}  // namespace Tessel::messages::effect

namespace Networking::game::messages::effect {

/// Names a visual at an entity.
struct FXUnitMessage : Tessel::messages::effect::EffectMessage {
  std::optional<EntityID> locationID;
  std::optional<std::string> fx;

  void Describe(MemberList& members) override {
    members.Add("location", locationID).Add("fx", fx);
    EffectMessage::Describe(members);
  }
};

struct DespawnFXUnit : FXUnitMessage {};

}  // namespace Networking::game::messages::effect

namespace Tessel::messages::effect {

/// Plays a visual at an entity; a persistent one stays until a DespawnFXUnit.
struct PlayFXUnit : Networking::game::messages::effect::FXUnitMessage {
  std::optional<LocalizableTextVariables> text;
  bool shouldBlock = false;
  bool persist = false;

  void Describe(MemberList& members) override {
    members.Add("text", text).Add("shouldBlock", shouldBlock).Add("persist", persist);
    FXUnitMessage::Describe(members);
  }
};

}  // namespace Tessel::messages::effect

/// A pause between animations.
struct AnimationDelayEffect : Tessel::messages::effect::EffectMessage {
  int duration = 0;

  void Describe(MemberList& members) override {
    members.Add("duration", duration);
    EffectMessage::Describe(members);
  }
};

/// An effect aimed from a source at targets.
struct GameEffectMessage : Tessel::messages::effect::EffectMessage {
  std::optional<EntityID> sourceID;
  std::optional<std::vector<EntityID>> targets;
  std::shared_ptr<EffectMessage> msg;

  void Describe(MemberList& members) override {
    members.Add("sourceID", sourceID).Add("targets", targets).Add("msg", msg);
    EffectMessage::Describe(members);
  }
};

/// A line for the game log.
struct GameLogMessage : Tessel::messages::effect::EffectMessage {
  using Variables = std::optional<OrderedMap<std::string, JsonValue>>;

  /// A text key and its variables.
  struct LoggedMessage {
    std::optional<std::string> ulMessage;
    Variables textVars;

    void Describe(MemberList& members) { members.Add("id", ulMessage).Add("textVars", textVars); }
  };

  std::optional<LoggedMessage> message;

  std::optional<std::string> UlMessage() const { return message ? message->ulMessage : std::nullopt; }
  Variables TextVars() const { return message ? message->textVars : std::nullopt; }

  void Describe(MemberList& members) override {
    members.Add("message", message);
    EffectMessage::Describe(members);
  }
};

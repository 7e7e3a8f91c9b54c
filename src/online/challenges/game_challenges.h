#pragma once

#include "data/composition/data_composition.h"
#include "foundation/ids/ids.h"
#include "online/challenges/challenge_definition.h"

// The events and the kinds of challenge from which a game makes its list.

namespace qiv::challenges {

struct GameFinished : ChallengeEvent {
  GameFinished(bool youWon, int points) : youWon(youWon), points(points) {}
  std::string ToString() const override;

  bool youWon;
  int points;
};

/// An event that is known by its text alone.
struct GeneralEvent : ChallengeEvent {
  GeneralEvent(std::string generalEvent, const Tessel::utils::ids::AccountID& gainedBy);
  std::string ToString() const override;

  std::string generalEvent;
  /// Whether it happened to the signed-in player.
  bool playerGained;
};

struct RedrawStarted : ChallengeEvent {
  int petalsLeftInHand = 0;
};

struct TurnEnded : ChallengeEvent {
  std::shared_ptr<DataComponent> player;
  bool yourTurn = false;
};

struct YouControlledIncompleteFlowersAtEndOfGame : ChallengeEvent {
  int number = 0;
};

struct YouExchangedPetal : ChallengeEvent {};

struct YourGuardianMoved : ChallengeEvent {
  int numberOfGuardians = 0;
  bool fromFlower = false;
  int toFlower = 0;
};

/// A challenge whose name is a text key, with the required amount as its {0}.
class BaseChallengeDefinition : public ChallengeDefinition {
 public:
  BaseChallengeDefinition(int id, std::string locKey, std::string icon, int amount)
      : ChallengeDefinition(id, amount), locKey(std::move(locKey)), icon(std::move(icon)) {}

  std::string Name() const override;
  std::string Icon() const override { return icon; }

 protected:
  std::string locKey;

 private:
  std::string icon;
};

/// Scores 1 for each such `GeneralEvent` of the player.
class GeneralChallenge : public BaseChallengeDefinition {
 public:
  GeneralChallenge(int id, std::string locKey, std::string icon, std::string generalEvent, int amount);

 private:
  int scoreEvent(const ChallengeEvent& event) const override;

  std::string generalEvent;
};

/// Scores 1 for each win.
class WinAGame : public BaseChallengeDefinition {
 public:
  using BaseChallengeDefinition::BaseChallengeDefinition;

 private:
  int scoreEvent(const ChallengeEvent& event) const override;
};

/// Scores 2 for each win of one scenario, after which it is named.
class WinCampaignGame : public BaseChallengeDefinition {
 public:
  WinCampaignGame(int id, std::string locKey, std::string icon, int amount, std::string scenario);

  std::string Name() const override { return Scenario; }

  std::string Scenario;

 private:
  int scoreEvent(const ChallengeEvent& event) const override;
};

/// Scores 2 for each win with enough points, which are the {0} of its name.
class WinWithXOrMorePoints : public BaseChallengeDefinition {
 public:
  WinWithXOrMorePoints(int id, std::string locKey, std::string icon, int points, int amount);

  std::string Name() const override;

 private:
  int scoreEvent(const ChallengeEvent& event) const override;

  int points;
};

/// Scores 1 each time that a `ComplexEvent` fires.
class ComplexChallenge : public ChallengeDefinition {
 public:
  ComplexChallenge(int id, int complexID, std::string name, std::string icon, int amount);

  std::string Name() const override { return name; }
  std::string Icon() const override { return "ChallengeIcons/" + icon; }

 private:
  int scoreEvent(const ChallengeEvent& event) const override;

  int complexEventID;
  std::string name;
  std::string icon;
};

}  // namespace qiv::challenges

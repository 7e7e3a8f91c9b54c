/*
 * Defines what the games' challenges count. A scoreEvent casts the event to the type that its
 * challenge is about, tests the fields, and returns 0 when either fails. GeneralEvent and
 * GameFinished carry facts from a match, while ComplexChallenge counts a ComplexEvent, which
 * watches the match and fires itself.
 */
#include "online/challenges/game_challenges.h"

#include "foundation/text/l.h"
#include "online/games/signed_in_account.h"

namespace qiv::challenges {

std::string GameFinished::ToString() const {
  return runtime::Format("GameFinished({0},{1})", youWon, points);
}

// Whether the signed-in player gained it is settled here, so a later change of account does not
// alter an event already made.
GeneralEvent::GeneralEvent(std::string generalEvent, const AccountID& gainedBy)
    : generalEvent(std::move(generalEvent)), playerGained(online::SignedInAccountID() == gainedBy) {}

std::string GeneralEvent::ToString() const {
  return runtime::Format("GeneralEvent({0},{1})", generalEvent, playerGained);
}

std::string BaseChallengeDefinition::Name() const { return L::LT(locKey, Required); }

GeneralChallenge::GeneralChallenge(int id, std::string locKey, std::string icon, std::string generalEvent,
                                   int amount)
    : BaseChallengeDefinition(id, std::move(locKey), std::move(icon), amount),
      generalEvent(std::move(generalEvent)) {}

int GeneralChallenge::scoreEvent(const ChallengeEvent& event) const {
  const auto* general = event.As<GeneralEvent>();
  return general && general->playerGained && general->generalEvent == generalEvent ? 1 : 0;
}

int WinAGame::scoreEvent(const ChallengeEvent& event) const {
  const auto* finished = event.As<GameFinished>();
  return finished && finished->youWon ? 1 : 0;
}

WinCampaignGame::WinCampaignGame(int id, std::string locKey, std::string icon, int amount,
                                 std::string scenario)
    : BaseChallengeDefinition(id, std::move(locKey), std::move(icon), amount),
      Scenario(std::move(scenario)) {}

int WinCampaignGame::scoreEvent(const ChallengeEvent& event) const {
  const auto* finished = event.As<CampaignGameFinishedEvent>();
  return finished && finished->youWon && finished->scenario == Scenario ? 2 : 0;
}

WinWithXOrMorePoints::WinWithXOrMorePoints(int id, std::string locKey, std::string icon, int points,
                                           int amount)
    : BaseChallengeDefinition(id, std::move(locKey), std::move(icon), amount), points(points) {}

// The text gets the points to reach, where the base class puts Required.
std::string WinWithXOrMorePoints::Name() const { return L::LT(locKey, points); }

int WinWithXOrMorePoints::scoreEvent(const ChallengeEvent& event) const {
  const auto* finished = event.As<GameFinished>();
  // The points are a lower bound: with 300 asked for, a win with 300 scores and one with 299 does
  // not.
  return finished && finished->youWon && finished->points >= points ? 2 : 0;
}

ComplexChallenge::ComplexChallenge(int id, int complexID, std::string name, std::string icon, int amount)
    : ChallengeDefinition(id, amount),
      complexEventID(complexID),
      name(std::move(name)),
      icon(std::move(icon)) {}

int ComplexChallenge::scoreEvent(const ChallengeEvent& event) const {
  // The cast accepts every complex event, so the id alone ties this challenge to its own; two
  // events that shared an id would both count.
  const auto* complex = event.As<ComplexEvent>();
  return complex && complex->EventID == complexEventID ? 1 : 0;
}

}  // namespace qiv::challenges

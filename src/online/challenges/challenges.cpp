/*
 * Chooses the active challenges, exchanges progress with the challenge service and completes
 * campaign scenarios. The choice rests on the progress that the player has seen, not on that
 * reached, so marking progress as checked is what moves the list on. Progress goes out through
 * SendSyncChallengesToServer, and comes in through FetchChallengeProgress, which loads the
 * service's record before it synchronises. Campaign scenarios are scored by the same events as
 * matches, fired without the check.
 */
#include "online/challenges/challenges.h"

#include "content/web/post_requests.h"
#include "engine/app/client_version.h"
#include "online/games/match_hooks.h"
#include "online/games/signed_in_account.h"
#include "platform/social/social_service.h"
#include "platform/vocabulary.h"
#include "serialization/attributes/rq_attributes.h"
#include "storage/settings/prefs.h"

namespace qiv::challenges {
namespace {

using namespace hfi::core::networking::commands;

constexpr int kNoLevel = -1;
constexpr int kUnseenOnAnotherDevice = 6;

std::string ProgressUrl(const std::string& client) {
  return Prefs().ChallengeURL.Get() + "progress?client=" + client;
}

WebRequestOptions WithToken() { return {.headers = PlatformProvider::TokenHeaders()}; }

}  // namespace

bool Challenges::ChallengesActive() const {
  using enum hfi::core::match::MatchType;
  const auto match = Finder::TryFind<online::IMatchModel>();
  return !match || (match->GetMatchType() != Tutorial && match->GetMatchType() != PassAndPlay);
}

ChallengeList Challenges::ActiveChallenges() {
  // Comes before the selection, which skips challenges whose seen progress is complete, so what
  // was finished elsewhere takes no place in the list.
  if (SwitchedDevices()) {
    MarkAllProgressAsChecked();
  }
  ChallengeList active;
  bool hasSpecial = false;
  for (const ChallengePtr& challenge : Definitions()) {
    if (std::ssize(active) == NumberOfChallengesActive()) break;
    // A challenge that is complete but unseen keeps its place, so that the dialog can still count
    // it up and reward it.
    if (challenge->LastCheckedProgressCompleted()) continue;
    // The first unfinished special challenge sets the flag and passes; later ones are skipped
    // without using a place. Two special challenges followed by two plain ones give the first
    // special and both plain ones.
    if (challenge->HasTag(Special) && std::exchange(hasSpecial, true)) continue;
    active.push_back(challenge);
  }
  return active;
}

bool Challenges::SwitchedDevices() const {
  const auto isCompleteAndUnseen = [](const ChallengePtr& challenge) {
    return challenge->Completed() && !challenge->LastCheckedProgressCompleted();
  };
  // Five such challenges are still left to be counted up; a sixth has all progress marked as seen.
  return std::ranges::count_if(Definitions(), isCompleteAndUnseen) >= kUnseenOnAnotherDevice;
}

int Challenges::GetLevel() const { return Prefs().GetLastAccountInt("SelectedTray", kNoLevel); }

int Challenges::GetServerLevel() const {
  const auto account = online::SignedInAccount();
  if (!account) return kNoLevel;
  return account->GetAttribute(Tessel::RQAttributes::Level)->Value().value_or(kNoLevel);
}

void Challenges::AttemptAchievementCompletion(const ChallengeDefinition& challenge) {
  ChallengeAchievements::UnlockAchievement(challenge);
}

Routine Challenges::SendSyncChallengesToServer(ProgressByID challengeDeltas, int level) {
  // Taken before the wait, so that SyncSucceeded gets the state at the time of sending and not
  // what was gained while the request ran.
  const SyncPoint sent = CurrentSyncPoint();
  const auto request = Make<SubmitWWWPostingJSON>(ProgressUrl(ClientVersion::Client()),
                                                  SyncChallenges(challengeDeltas, level), WithToken());
  co_yield request;
  if (request->Status().Succeeded()) {
    SyncSucceeded(sent);
  }
}

Routine Challenges::ResetChallenges() {
  if (!PlatformProvider::Token()) co_return;
  ProgressByID zeros;
  for (const ChallengePtr& challenge : Definitions()) {
    zeros[challenge->ChallengeID()] = 0;
  }
  co_yield SendSyncChallengesToServer(zeros, GetLevel());
}

void Challenges::CheatChallengeToActive(int targetChallengeId) {
  for (const ChallengePtr& challenge : Definitions()) {
    challenge->Load(0, 0, 0);
  }
  CheatResetChallenges();
  for (const ChallengePtr& challenge : Definitions()) {
    // Relies on ascending ids: with 1, 2, 3, 4 and a target of 3, the first two are completed and
    // the loop ends at 3.
    if (challenge->ChallengeID() >= targetChallengeId) break;
    challenge->Load(challenge->Required, challenge->Required, 0);
  }
  TryToSyncProgressWithServer();
}

Routine FetchChallengeProgress(std::string client) {
  const auto challenges = Finder::TryFind<OfflineChallenges>();
  if (!challenges) co_return;
  std::shared_ptr<SyncChallenges> record;
  if (!Prefs().ChallengeURL.Get().empty()) {
    const auto request = Make<HfiWebRequestCommand>(ProgressUrl(client), WithToken());
    co_yield request;
    if (request->Status().Failed() || !challenges) co_return;
    if (request->Response().Code == 200) {
      record = Tessel::json::JSON::Deserialize<SyncChallenges>(request->Response().Text().value_or(""));
    }
  }
  // The record is null when no service address is set or a successful answer has a code other than
  // 200; loading and synchronising still follow.
  challenges->LoadFromDictionary(record);
  challenges->TryToSyncProgressWithServer();
}

bool ChallengeUtil::HasCompletedChallenge(const std::string& scenarioName) {
  return Finder::FindOrThrow<OfflineChallenges>().IsChallengeComplete(scenarioName);
}

void ChallengeUtil::MarkChallengeComplete(const std::string& scenarioName) {
  auto& challenges = Finder::FindOrThrow<OfflineChallenges>();
  CampaignGameFinishedEvent(true, scenarioName).FireWithoutCheck();
  // Commits the score before the list is read. A challenge completed by it can still be active, as
  // its new progress is unseen, and marking it below keeps the dialog from counting it up.
  SaveProgressEvent().FireWithoutCheck();
  const ChallengeList active = challenges.ActiveChallenges();
  if (const auto won = std::ranges::find(active, scenarioName, &ChallengeDefinition::Name);
      won != active.end()) {
    (*won)->MarkProgressAsChecked();
  }
  challenges.TryToSyncProgressWithServer();
}

void ChallengeUtil::MarkAllChallengesComplete() {
  auto& challenges = Finder::FindOrThrow<OfflineChallenges>();
  // Works on the list as it was at the call; challenges that move up meanwhile are not included.
  for (const ChallengePtr& challenge : challenges.ActiveChallenges()) {
    CampaignGameFinishedEvent(true, challenge->Name()).FireWithoutCheck();
    challenge->MarkProgressAsChecked();
  }
  SaveProgressEvent().FireWithoutCheck();
  challenges.TryToSyncProgressWithServer();
}

void ChallengeAchievements::UnlockAchievement(const ChallengeDefinition& challenge) {
  if (const std::string id = challenge.GetGooglePlayID(); !id.empty()) {
    UnlockAchievement(id);
  }
}

void ChallengeAchievements::UnlockAchievement(const std::string& achievementId) {
  if (const auto social = Finder::TryFind<hfi::core::social::SocialServiceProvider>()) {
    social->UnlockAchievement(achievementId);
  }
}

}  // namespace qiv::challenges

/*
 * Feeds game events to the active challenges and to the complex events of the current match, and
 * keeps their progress in step with the preferences, the account and the challenge service.
 * `ResetChallenges` builds the definitions, and loading challenges only fills in definitions that
 * exist, so the reset has to come first. Storage goes by `LastAccount()`, which makes the order of
 * saving, changing the account and loading matter. A sync sends the gains since the last one, and
 * `SyncSucceeded` then moves the synced mark to what was sent.
 */
#include "online/challenges/offline_challenges.h"

#include "engine/app/hfi_player_prefs.h"

namespace qiv::challenges {

namespace HFIPlayerPrefs = hfi::core::Engine::HFI::HFIPlayerPrefs;

void OfflineChallenges::Awake() {
  ResetChallenges();
  LoadProgress();
}

// The list and the index by id share the same objects, so progress changed through either is seen
// in both. Both must be rebuilt together.
void OfflineChallenges::ResetChallenges() {
  state->challenges = Queue();
  state->challengesByID.clear();
  for (const ChallengePtr& challenge : state->challenges) {
    if (!state->challengesByID.emplace(challenge->ChallengeID(), challenge).second) {
      throw ArgumentException("Two challenges have the id " + std::to_string(challenge->ChallengeID()));
    }
  }
}

ChallengeDefinition* OfflineChallenges::findChallenge(int id) const {
  const auto found = state->challengesByID.find(id);
  return found == state->challengesByID.end() ? nullptr : found->second.get();
}

OfflineChallenges::ComplexEvents& OfflineChallenges::complexEventsOf(const GameID& match) {
  // The first request for a match creates its complex events, so even a mere lookup adds an entry
  // that `SaveProgress` will store.
  if (!state->complexEvents.contains(match)) {
    state->complexEvents[match] = InitialComplexEvents();
  }
  return state->complexEvents[match];
}

int OfflineChallenges::CompletedChallenges() const {
  return static_cast<int>(
      std::ranges::count_if(Definitions(), &ChallengeDefinition::LastCheckedProgressCompleted));
}

bool OfflineChallenges::IsChallengeComplete(const std::string& name) const {
  return std::ranges::any_of(Definitions(), [&](const ChallengePtr& challenge) {
    return challenge->Name() == name && challenge->LastCheckedProgressCompleted();
  });
}

std::string OfflineChallenges::AndroidAchievement(const std::string& googlePlayID) {
  return std::string(ChallengeDefinition::googlePlayHeader) + googlePlayID;
}

std::string OfflineChallenges::LastAccount() { return HFIPlayerPrefs::GetString(LastAccountKey, ""); }

void OfflineChallenges::FireEvent(const ChallengeEvent& event, bool bypassCheck) {
  if (!bypassCheck && !ChallengesActive()) return;
  for (const ChallengePtr& challenge : ActiveChallenges()) {
    challenge->Process(event);
    // Checked before the save below, so a challenge that this very save completes raises the event
    // only at the next one that reaches it.
    if (challenge->Completed()) {
      challengeCompleted.Invoke();
    }
    if (event.As<SaveProgressEvent>()) {
      challenge->Save();
    } else if (event.As<RevertProgressEvent>()) {
      challenge->Revert();
    }
  }
  if (state->currentMatch) {
    // Runs over a copy, whose shared pointers keep the complex events alive even if handling the
    // event replaces or clears the stored list.
    for (const auto& watcher : ComplexEvents(complexEventsOf(*state->currentMatch))) {
      watcher->Process(event);
    }
  }
  // Written last, when the challenges and the complex events have all taken in the event, so that
  // both are stored in the same state.
  if (event.As<SaveProgressEvent>()) {
    SaveProgress();
  }
}

void OfflineChallenges::MatchStarted(const GameID& gameID) {
  SwitchToMatch(gameID);
  // Called for its effect: the match gets its complex events even if `FireEvent` returns at once
  // because challenges are inactive.
  complexEventsOf(gameID);
  FireEvent(RevertProgressEvent(), false);
}

void OfflineChallenges::SwitchToMatch(const GameID& gameID) {
  state->currentMatch = gameID;
  LoadProgress();
}

void OfflineChallenges::SwitchAccount(const AccountID& account) {
  // Must run while `LastAccount()` still names the earlier account, or its progress would be
  // stored under the new one.
  SaveProgress();
  ChallengeList anonymous;
  if (LastAccount().empty()) {
    // Keeps hold of the old definitions: the reset puts new objects in their place, so the
    // progress in these survives to be merged below. The complex events are left alone here and
    // pass to the account with the final save.
    anonymous = Definitions();
    ResetChallenges();
    HFIPlayerPrefs::SetString(ProgressPrefKey, "");
  } else if (LastAccount() != account.ToString()) {
    ResetChallenges();
    state->complexEvents.clear();
    state->currentMatch.reset();
    WipeChallengeRelatedAccountIndependentPrefs();
  }
  // Has to precede the load, which builds its keys from `LastAccount()`.
  HFIPlayerPrefs::SetString(LastAccountKey, account.ToString());
  LoadProgress();
  for (const ChallengePtr& earlier : anonymous) {
    if (ChallengeDefinition* challenge = findChallenge(earlier->ChallengeID())) {
      challenge->CombineProgress(earlier->Progress());
    }
  }
  SaveProgress();
}

void OfflineChallenges::MarkAllProgressAsChecked() {
  std::ranges::for_each(Definitions(), &ChallengeDefinition::MarkProgressAsChecked);
  SaveProgress();
}

void OfflineChallenges::LoadFromDictionary(const std::shared_ptr<const SyncChallenges>& record) {
  LoadProgress();
  if (!record) return;
  for (const auto& [id, progress] : record->progress) {
    if (ChallengeDefinition* challenge = findChallenge(id)) {
      challenge->CombineProgress(progress);
      // The service holds this much already: the next sync sends it only this device's own gains, which it
      // would otherwise count a second time.
      challenge->MarkProgressAsSynced(progress);
    }
  }
}

void OfflineChallenges::TryToSyncProgressWithServer() {
  ProgressByID challengeDeltas;
  for (const ChallengePtr& challenge : Definitions()) {
    // Only gains are sent: with progress 7 and 4 already synced, the entry is 3. Challenges
    // without a gain are left out.
    if (challenge->Progress() > challenge->LastSyncedProgress()) {
      challengeDeltas[challenge->ChallengeID()] = challenge->Progress() - challenge->LastSyncedProgress();
    }
    if (challenge->HasTag(SteamAchievement) && challenge->LastCheckedProgressCompleted()) {
      AttemptAchievementCompletion(*challenge);
    }
  }
  // A level that differs from the server's is worth sending even when no challenge has gained
  // anything.
  if (!challengeDeltas.empty() || GetServerLevel() != GetLevel()) {
    StartRoutine(SendSyncChallengesToServer(std::move(challengeDeltas), GetLevel()));
  }
}

OfflineChallenges::SyncPoint OfflineChallenges::CurrentSyncPoint() const {
  SyncPoint point{LastAccount(), {}};
  for (const ChallengePtr& challenge : Definitions()) {
    point.progress[challenge->ChallengeID()] = challenge->Progress();
  }
  return point;
}

void OfflineChallenges::SyncSucceeded(const SyncPoint& sent) {
  // A reply for another account must not mark this one's challenges, which have the same ids.
  if (sent.account != LastAccount()) return;
  for (const auto& [id, progress] : sent.progress) {
    if (ChallengeDefinition* challenge = findChallenge(id)) {
      // Marks the amount that was sent, not the present one. If 7 was sent and progress has since
      // reached 9, the next sync still sends 2.
      challenge->MarkProgressAsSynced(progress);
    }
  }
  SaveProgress();
}

void OfflineChallenges::CheatChallengeProgress(int progress, int start, int end) {
  const int count = static_cast<int>(Definitions().size());
  // Turns the range into indexes and cuts it to the list: `start` 2 and `end` 3 touch indexes 1
  // and 2, and an `end` beyond the list stops at its last challenge.
  for (int index = std::max(start - 1, 0); index < std::min(count, end); ++index) {
    ChallengeDefinition& challenge = *Definitions()[index];
    challenge.LoadProgress(std::clamp(progress, 0, challenge.Required));
  }
  SaveProgress();
}

}  // namespace qiv::challenges

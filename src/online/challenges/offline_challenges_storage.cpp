/*
 * Stores challenge progress as JSON and the complex events of each match as separated text, in two
 * preferences whose keys begin with the account's id. Loading writes into the definitions and
 * complex events held in memory, and saving collects their state again. Unreadable text is logged
 * and does not stop the load. Stored challenges without a definition are kept, whereas complex
 * events are written only from those in memory.
 */
#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>

#include "engine/app/hfi_player_prefs.h"
#include "foundation/util/list_util.h"
#include "foundation/util/string_util.h"
#include "online/challenges/offline_challenges.h"
#include "runtime/json/json.h"

namespace qiv::challenges {
namespace {

namespace HFIPlayerPrefs = hfi::core::Engine::HFI::HFIPlayerPrefs;
using Utils::StringUtil::JoinString;

constexpr const char* kEventsPrefKey = ".ChallengeEventsV1";
// The events are stored as: match $>$ id $:$ state $,$ id $:$ state $|$ match $>$ ...
constexpr const char* kBetweenMatches = "$|$";
constexpr const char* kAfterMatch = "$>$";
constexpr const char* kBetweenEvents = "$,$";
constexpr const char* kAfterEventID = "$:$";

// Cuts at each occurrence of the whole separator and not at its single characters. Nothing is
// escaped, so neither a match id nor a saved state may contain one of the separators. Empty text
// gives one empty part.
std::vector<std::string> Split(const std::string& text, const char* separator) {
  std::vector<std::string> parts;
  boost::iter_split(parts, text, boost::first_finder(separator));
  return parts;
}

void LogUnreadable(const std::exception& error) {
  Log::Error(std::string("[OfflineChallenges] deserialize exception:") + error.what());
}

}  // namespace

void OfflineChallenges::LoadProgress() {
  LoadComplexEvents();
  LoadChallenges();
}

void OfflineChallenges::SaveProgress() {
  HFIPlayerPrefs::SetString(LastAccount() + kEventsPrefKey, complexEventsText());
  HFIPlayerPrefs::SetString(LastAccount() + ProgressPrefKey, challengesText());
  HFIPlayerPrefs::Save();
}

void OfflineChallenges::LoadChallenges() {
  const std::string text = HFIPlayerPrefs::GetString(LastAccount() + ProgressPrefKey, "");
  // With nothing stored, the definitions keep the progress they have in memory. A caller that
  // wants a clean start has to reset them first.
  if (text.empty()) {
    initModel();
    return;
  }
  try {
    state->challengesModel =
        runtime::ReadJson<ChallengesModel>(text, runtime::JsonDialect::Fields).value_or(ChallengesModel());
  } catch (const runtime::JsonError& error) {
    LogUnreadable(error);
    initModel();
    return;
  }
  for (const ChallengeModel& model : state->challengesModel.challenges) {
    if (ChallengeDefinition* challenge = findChallenge(model.ChallengeID)) {
      challenge->Load(model);
    }
  }
}

void OfflineChallenges::initModel() {
  state->challengesModel = ChallengesModel();
  for (const ChallengePtr& challenge : Definitions()) {
    state->challengesModel.Add(challenge->GetModel());
  }
}

std::string OfflineChallenges::challengesText() const {
  // Works on a copy of the record as last read: rows with a definition are overwritten, new
  // challenges get a row at the end, and the remaining rows go back as they came.
  ChallengesModel record = state->challengesModel;
  for (const ChallengePtr& challenge : Definitions()) {
    const auto stored =
        std::ranges::find(record.challenges, challenge->ChallengeID(), &ChallengeModel::ChallengeID);
    (stored == record.challenges.end() ? record.challenges.emplace_back() : *stored) = challenge->GetModel();
  }
  return runtime::WriteJson(record, runtime::JsonDialect::Fields);
}

void OfflineChallenges::LoadComplexEvents() {
  const std::string text = HFIPlayerPrefs::GetString(LastAccount() + kEventsPrefKey, "");
  if (text.empty()) return;
  for (const std::string& entry : Split(text, kBetweenMatches)) {
    // Each match has its own try block, so a damaged entry does not keep the others from loading.
    try {
      loadComplexEventsOfMatch(entry);
    } catch (const std::exception& error) {
      LogUnreadable(error);
    }
  }
}

void OfflineChallenges::loadComplexEventsOfMatch(const std::string& entry) {
  // For example, `M$>$3$:$x$,$5$:$y` gives match M, with state x for event 3 and y for event 5. A
  // missing part makes `at` throw, and an id that is no number makes `stoi` throw; the caller
  // catches both, and events restored before that stay restored.
  const std::vector<std::string> matchAndEvents = Split(entry, kAfterMatch);
  const ComplexEvents& events = complexEventsOf(GameID(matchAndEvents.at(0)));
  for (const std::string& stored : Split(matchAndEvents.at(1), kBetweenEvents)) {
    // A match without complex events is stored with nothing after its separator, which splits into
    // one empty part.
    if (stored.empty()) continue;
    const std::vector<std::string> idAndState = Split(stored, kAfterEventID);
    const auto event = std::ranges::find(events, std::stoi(idAndState.at(0)), &ComplexEvent::EventID);
    // An id that is no longer among the match's events is passed over, and the next save drops its
    // state.
    if (event != events.end()) {
      (*event)->Restore(runtime::ParseJson(idAndState.at(1)));
    }
  }
}

std::string OfflineChallenges::complexEventsText() const {
  std::vector<std::string> entries;
  for (const auto& [match, events] : state->complexEvents) {
    std::vector<std::string> stored;
    for (const auto& event : events) {
      stored.push_back(std::to_string(event->EventID) + kAfterEventID + event->SavedState().dump());
    }
    entries.push_back(match.ToString() + kAfterMatch + JoinString(stored, kBetweenEvents));
  }
  return JoinString(entries, kBetweenMatches);
}

}  // namespace qiv::challenges

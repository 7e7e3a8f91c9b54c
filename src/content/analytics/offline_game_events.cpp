/*
 * Builds the addresses and form bodies of the events about matches on one device. Both bodies
 * begin with OpenForm and end with CloseForm, and the results event puts its winner and player
 * slots in between. The timestamp is read when the body is built, not when the event is made, so
 * building it again later gives a different body.
 */
#include "content/analytics/offline_game_events.h"

#include <fmt/format.h>

#include "engine/app/device_unique_identifier.h"
#include "runtime/net/url.h"
#include "serialization/json/json.h"

namespace qiv::analytics {
namespace {

// The constructor of the results sizes `scores` to this and the body indexes up to it, so both
// must keep using the same constant.
constexpr std::size_t kPlayerSlots = 4;

runtime::WebForm OpenForm(int numPlayers) {
  runtime::WebForm form;
  form.AddField("device_id", hfi::core::device::DeviceUniqueIdentifier::ID());
  form.AddField("num_players", std::to_string(numPlayers));
  return form;
}

std::string CloseForm(runtime::WebForm form, const JsonValue& pairs) {
  form.AddField("timestamp", std::to_string(LocalTimestamp()));
  // Null pairs leave the field out altogether, while an empty object still counts as pairs and is
  // encoded.
  if (!pairs.is_null()) {
    form.AddField("data", IAnalyticsMessage::EncodeTo64(Tessel::json::JSON::ToJSON(pairs)));
  }
  return form.Data();
}

}  // namespace

AnalyticsOfflineGameStarted::AnalyticsOfflineGameStarted(int numPlayers, JsonValue pairs)
    : numPlayers(numPlayers), pairs(std::move(pairs)) {}

std::string AnalyticsOfflineGameStarted::url(const IAnalyticsManager& manager) const {
  return manager.URL() + "offlineGameStarted";
}

std::string AnalyticsOfflineGameStarted::body(const IAnalyticsManager&) const {
  return CloseForm(OpenForm(numPlayers), pairs);
}

AnalyticsOfflineGameResults::AnalyticsOfflineGameResults(int numPlayers, int winningPlayer,
                                                         std::vector<GameNameScorePair> scores,
                                                         JsonValue pairs)
    : numPlayers(numPlayers),
      winningPlayer(winningPlayer),
      scores(std::move(scores)),
      pairs(std::move(pairs)) {
  // `this->` is needed because the parameter of the same name has been moved from. Two scores gain
  // two "NoPlayer" entries with -1, and of five scores the fifth is dropped, so the body can index
  // every slot.
  this->scores.resize(kPlayerSlots, {.Name = "NoPlayer", .Score = -1});
}

std::string AnalyticsOfflineGameResults::url(const IAnalyticsManager& manager) const {
  return manager.URL() + "offlineGameResults";
}

std::string AnalyticsOfflineGameResults::body(const IAnalyticsManager&) const {
  runtime::WebForm form = OpenForm(numPlayers);
  form.AddField("winning_player", std::to_string(winningPlayer));
  for (std::size_t slot = 0; slot < kPlayerSlots; ++slot) {
    // Slots count from 0 but field names from 1, so slot 0 becomes "p1_name" and "p1_score".
    form.AddField(fmt::format("p{}_name", slot + 1), scores[slot].Name);
    form.AddField(fmt::format("p{}_score", slot + 1), std::to_string(scores[slot].Score));
  }
  return CloseForm(std::move(form), pairs);
}

}  // namespace qiv::analytics

/*
 * Builds the answers to selection requests and their printable texts. Each factory takes gameID
 * and counter from the request, so that the answer can be matched to it. SelectionWithTargets()
 * returns a typed message, while the other four factories go through AnswerTo(), which wraps a
 * hand-built JSON object in an Envelope under a literal message name.
 */
#include "serialization/messages/match/selection_answers.h"

#include "foundation/util/string_util.h"

using Utils::StringUtil::JoinString;

namespace Networking::selection::messages::outgoing {

namespace {

using runtime::ToJsonValue;

// The member argument names the key that holds the choice: GameMulliganChoice(request, true) with
// counter 7 gives gameID, mulligan: true and counter: 7. It must differ from gameID and counter,
// as it shares one object with them.
Outgoing::Answer AnswerTo(const SelectionMessage& request, std::string name, const std::string& member,
                          JsonValue choice) {
  JsonValue value;
  value["gameID"] = ToJsonValue(request.gameID);
  value[member] = std::move(choice);
  value["counter"] = request.counter;
  return std::make_shared<Tessel::json::Envelope>(std::move(name), std::move(value));
}

}  // namespace

std::string EntityIDTargetResponses::ToString() const {
  return runtime::Format("[EntityIDTargetResponses count: {0} responses: {1}]", targetResponses.size(),
                         JoinString(targetResponses, ", "));
}

SelectionWithTargets::SelectionWithTargets(const SelectionMessage& request, std::optional<EntityID> entityID,
                                           TargetResponses responses)
    : gameID(request.gameID), counter(request.counter) {
  // Without an entity the selection stays unset and the responses are dropped; gameID and counter
  // are still filled in.
  if (entityID) {
    selection = {.entityID = entityID, .targetResponses = std::move(responses)};
  }
}

std::string SelectionWithTargets::ToString() const {
  return runtime::Format("[SelectionWithTargets] Counter {0}, Selection {1}", counter, selection);
}

Outgoing::Answer Outgoing::SelectionWithTargets(const SelectionMessage& request,
                                                std::optional<EntityID> entityID, TargetResponses responses) {
  // The outgoing:: prefix picks the struct; inside this function the bare name would find the
  // function itself.
  return std::make_shared<outgoing::SelectionWithTargets>(request, entityID, std::move(responses));
}

Outgoing::Answer Outgoing::SelectionWithTargetsAndActions(const SelectionMessage& request,
                                                          std::optional<EntityID> entityID,
                                                          std::optional<AbilityID> abilityID,
                                                          const TargetResponses& responses) {
  // Without an entity this default value goes out as the selection, and an abilityID given alone
  // is ignored.
  JsonValue selection;
  if (entityID) {
    if (!abilityID) throw runtime::ArgumentException("A selected entity needs an ability.");
    // Nests as ((entity, ability), responses), so entity and ability form one pair inside the
    // outer one.
    selection = ToJsonValue(std::pair(std::pair(*entityID, *abilityID), responses));
  }
  return AnswerTo(request, "SelectionWithTargetsAndActions", "selection", std::move(selection));
}

Outgoing::Answer Outgoing::GameMulliganChoice(const SelectionMessage& request, bool mulligan) {
  return AnswerTo(request, "GameMulliganChoice", "mulligan", mulligan);
}

Outgoing::Answer Outgoing::MultipleSelectionWithTargets(
    const SelectionMessage& request, const OrderedMap<EntityID, std::vector<EntityID>>& targets) {
  return AnswerTo(request, "MultipleSelectionWithTargets", "selection", ToJsonValue(targets));
}

Outgoing::Answer Outgoing::CustomChoice(const SelectionMessage& request, int choice) {
  // The message name is GameCustomChoice, which differs from the name of this function.
  return AnswerTo(request, "GameCustomChoice", "selection", choice);
}

}  // namespace Networking::selection::messages::outgoing

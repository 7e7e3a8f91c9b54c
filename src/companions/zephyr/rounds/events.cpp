/*
 * Runs two prompts. The first announces the event of the round and, if it has secret choices,
 * takes the players one at a time through a mission and, where that has sub-choices, a guild. A
 * pick fills `completion`, and continuing hands it to the schedule before the next player's turn.
 * The second prompt looks up a completion that is due in the current round, shows who gets what,
 * and repeats until there is none left. The continue button is hidden on entering a selection step
 * and comes back with a valid pick, so the steps depend on that order.
 */
#include "companions/zephyr/rounds/events.h"

#include <algorithm>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/rounds/announcements.h"
#include "companions/zephyr/setup/flow.h"
#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using EventState = ZephyrEventAnnouncementPrompt::EventState;

/// The button of an option holds its label in a box of its own.
SceneObject* ButtonOf(const Ref<runtime::Label>& label) {
  // Goes two steps up the hierarchy. A label that hangs too high gives null, and the callers then
  // leave the button alone.
  Transform* box = label->transform().ParentTransform();
  Transform* button = box ? box->ParentTransform() : nullptr;
  return button ? &button->sceneObject() : nullptr;
}

// An index that matches no object, such as -1, hides them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int shown) {
  for (size_t index = 0; index < objects.size(); ++index) {
    objects[index]->SetActive(static_cast<int>(index) == shown);
  }
}

}  // namespace

void ZephyrEventAnnouncementPromptBehavior::Start() {
  dataController = Data();
  addedCompletions = false;
  shownEvent =
      dataController->Schedule().GetEventDefinition(dataController->currentRound, Prompt()->RoundInstance);
  // On the way back, the replacement stands in for the event altogether: its panel, heading and
  // reminder are the ones used. The event still owns it, so the plain pointer is enough.
  if (shownEvent && Prompt()->State == EventState::Return && shownEvent->returnReplacement) {
    shownEvent = shownEvent->returnReplacement.get();
  }
  ShowOnlyPanelOf(availableEvents, shownEvent);
  title->SetText(L::LT("zephyr.event.heading"));
  // Event_Continue turns on just the options that the event has.
  for (const Ref<runtime::Label>& option : missionOptions) {
    if (SceneObject* button = ButtonOf(option)) button->SetActive(false);
  }
  ShowOnly(missionChosens, -1);
  ShowOnly(factionChosens, -1);
  // Without an event, the general title stays and Event_Continue goes straight on.
  if (!shownEvent) return;
  std::string heading = L::LT(shownEvent->name);
  if (!shownEvent->subtitle.empty()) {
    heading += ": " + L::LT(shownEvent->subtitle);
  }
  subtitle->SetText(heading);
}

// `missionChoice` is a `choiceID` and not a position in the list: with the ids 3 and 7, a pick of
// 7 finds the second entry. It is null before a pick, when the choice is -1. The callers make sure
// first that there is an event.
const EventChoice* ZephyrEventAnnouncementPromptBehavior::pickedChoice() const {
  const auto& choices = shownEvent->secretChoices;
  const auto found = std::ranges::find(choices, missionChoice, &EventChoice::choiceID);
  return found == choices.end() ? nullptr : &*found;
}

void ZephyrEventAnnouncementPromptBehavior::showChoosingPlayer() {
  const ZephyrLeaders leader = dataController->leaders.at(choosingPlayer);
  choosingPlayerImage->Load(PortraitOf(leader));
  title->SetText(L::LT(NameKeyOf(leader)));
}

void ZephyrEventAnnouncementPromptBehavior::showMissionSubtitle() {
  subtitle->SetText(L::LT(shownEvent->name) + ": " + L::LT("zephyr.event.missionselect"));
}

// Moves on by the prompt's State: from the announcement to a mission, from there to a guild if the
// mission has sub-choices, and back to a mission for the following player. The marks of the last
// pick are cleared first, so the next player does not see them.
void ZephyrEventAnnouncementPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  ShowOnly(missionChosens, -1);
  ShowOnly(factionChosens, -1);
  // Nothing is to be picked in these cases, so the state machine below is skipped.
  if (Prompt()->State == EventState::Return || !shownEvent || shownEvent->secretChoices.empty()) {
    goOn();
    return;
  }
  switch (Prompt()->State) {
    case EventState::Announcement:
      Prompt()->State = EventState::MissionSelection;
      anim->SetBool(missionSelectParam, true);
      showChoosingPlayer();
      continueButton->sceneObject().SetActive(false);
      showMissionSubtitle();
      // Tells goOn to condense the completions at the end. It stays false for an event without
      // choices, which adds none.
      addedCompletions = true;
      for (const EventChoice& choice : shownEvent->secretChoices) {
        // The id is used as an index, so one that has no button on this screen is passed over.
        if (choice.choiceID < 0 || choice.choiceID >= std::ssize(missionOptions)) continue;
        missionOptions[choice.choiceID]->SetText(L::LT(choice.description));
        if (SceneObject* button = ButtonOf(missionOptions[choice.choiceID])) button->SetActive(true);
      }
      break;
    case EventState::MissionSelection: {
      continueButton->sceneObject().SetActive(false);
      const EventChoice* choice = pickedChoice();
      if (choice && !choice->subChoices.empty()) {
        Prompt()->State = EventState::FactionSelection;
        anim->SetBool(factionSelectParam, true);
        subtitle->SetText(L::LT(shownEvent->name) + ": " + L::LT("zephyr.event.factionselect.title"));
        // A delay is 1 or 2 rounds, as EventChoice::Check requires, so below 2 means one round.
        factionReminder->SetText(L::LT(choice->completionDelay < 2 ? "zephyr.event.factionselectOneRound"
                                                                   : "zephyr.event.factionselectTwoRound"));
      } else {
        // This has to come before nextPlayer, which for the last player condenses the completions
        // and leaves the prompt. The pick would otherwise be added too late.
        addCompletion();
        nextPlayer();
      }
      break;
    }
    case EventState::FactionSelection:
      continueButton->sceneObject().SetActive(false);
      addCompletion();
      // With four players, those at 0 to 2 are followed by another mission pick. After player 3
      // the state is left as it is, because nextPlayer ends the prompt.
      if (choosingPlayer < dataController->playerCount - 1) {
        Prompt()->State = EventState::MissionSelection;
        anim->SetBool(factionSelectParam, false);
        anim->SetBool(missionSelectParam, true);
        showMissionSubtitle();
      }
      nextPlayer();
      break;
    case EventState::Return:
      break;
  }
}

void ZephyrEventAnnouncementPromptBehavior::Event_SelectMission(int missionIndex) {
  // Picks count only in their own step, so a late press cannot change a mission while a guild is
  // being chosen.
  if (Prompt()->State != EventState::MissionSelection || !shownEvent) return;
  Prompt()->canBack = false;
  missionChoice = missionIndex;
  ShowOnly(missionChosens, missionIndex);
  const EventChoice* choice = pickedChoice();
  if (!choice) return;
  // A mission with sub-choices is not complete yet. It only fills in the labels for the next step,
  // and Event_SelectFaction makes the completion.
  if (!choice->subChoices.empty()) {
    for (size_t sub = 0; sub < choice->subChoices.size() && sub < factionOptions.size(); ++sub) {
      factionOptions[sub]->SetText(choice->subChoices[sub].description);
    }
  } else {
    // Held back until Event_Continue, so another pick simply replaces it. The name and subtitle
    // are kept as keys, but the description is already looked up, and the completion prompt treats
    // them accordingly. Picked in round 4 with a delay of 2, it falls due in round 6. A
    // `factionId` of -1 means that no guild is involved.
    completion = EventCompletion{.name = shownEvent->name,
                                 .subtitle = choice->completionTitle,
                                 .description = L::LT(choice->completionDescription),
                                 .round = dataController->currentRound + choice->completionDelay,
                                 .player = choosingPlayer,
                                 .missionId = missionIndex,
                                 .factionId = -1};
  }
  continueButton->sceneObject().SetActive(true);
}

void ZephyrEventAnnouncementPromptBehavior::Event_SelectFaction(int factionIndex) {
  if (Prompt()->State != EventState::FactionSelection || !shownEvent) return;
  const EventChoice* choice = pickedChoice();
  if (!choice || factionIndex < 0 || factionIndex >= std::ssize(choice->subChoices)) return;
  factionChoice = factionIndex;
  ShowOnly(factionChosens, factionIndex);
  const SubEventChoice& sub = choice->subChoices[factionIndex];
  // The guild's own text fills the placeholder in the mission's description, while the title comes
  // from the guild alone.
  completion =
      EventCompletion{.name = shownEvent->name,
                      .subtitle = sub.completionTitle,
                      .description = L::LT(choice->completionDescription, L::LT(sub.completionDescription)),
                      .round = dataController->currentRound + choice->completionDelay,
                      .player = choosingPlayer,
                      .missionId = missionChoice,
                      .factionId = factionIndex};
  continueButton->sceneObject().SetActive(true);
}

// The exchange empties `completion` as it is handed over, so one pick is added once and cannot
// pass to the next player.
void ZephyrEventAnnouncementPromptBehavior::addCompletion() {
  if (completion) {
    dataController->Schedule().AddEventCompletion(*std::exchange(completion, std::nullopt));
  }
}

// Players count from 0, so with three of them the one at 2 is the last. The choices go back to -1
// so that pickedChoice finds nothing until the new player has picked.
void ZephyrEventAnnouncementPromptBehavior::nextPlayer() {
  if (choosingPlayer >= dataController->playerCount - 1) {
    goOn();
    return;
  }
  ++choosingPlayer;
  missionChoice = -1;
  factionChoice = -1;
  showChoosingPlayer();
}

// Completions are condensed here, once every player's pick is in the schedule.
void ZephyrEventAnnouncementPromptBehavior::goOn() {
  if (addedCompletions) {
    dataController->Schedule().CondenseEventCompletions();
  }
  // An event without a reminder leaves the one that is already active.
  if (shownEvent && !shownEvent->reminder.empty()) {
    dataController->activeReminder = shownEvent->reminder;
  }
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(dataController->playerCount, true, false, Expansion());
}

void ZephyrEventAnnouncementPromptBehavior::Event_Back() { GoBackFrom(*Prompt()); }

void ZephyrEventCompletionPromptBehavior::Start() {
  dataController = Data();
  // The result is kept in the prompt, and one that it already carries is not looked up again.
  if (!Prompt()->Completion) {
    Prompt()->Completion =
        dataController->Schedule().GetEventCompletion(dataController->currentRound, Prompt()->RoundInstance);
  }
  // All places are hidden first, since showPlayer only turns on those it fills.
  SceneObjectUtil::SetAllActive(leaderContainers, false);
  if (!Prompt()->Completion) return;
  const EventCompletion& result = *Prompt()->Completion;
  showPlayer(0, result.player);
  // Slot 0 belongs to the result's own player, so additional player 0 goes to slot 1.
  for (size_t other = 0; other < result.additionalPlayers.size(); ++other) {
    showPlayer(other + 1, result.additionalPlayers[other]);
  }
  const bool shared = !result.additionalPlayers.empty();
  if (turnOrderInstructions) turnOrderInstructions->SetActive(shared);
  // Needs both several players and a guild; a shared result without a guild shows the turn order
  // alone.
  if (tieNotice) tieNotice->SetActive(shared && result.factionId >= 0);
  for (const ZephyrEventCompletionFaction& faction : factionImages) {
    // Hides the picture for a `factionId` of -1, and for a guild that this picture has no sprite
    // for.
    const bool shown = result.factionId >= 0 && result.factionId < std::ssize(faction.possibleSprites);
    faction.image->sceneObject().SetActive(shown);
    if (shown) faction.image->Load(faction.possibleSprites[result.factionId]);
  }
  ShowOnly(rewardContainers, result.missionId);
  title->SetText(L::LT(result.subtitle));
  subtitle->SetText(L::LT(result.name));
  // Already a finished text, unlike the two keys above, so it is not looked up.
  description->SetText(result.description);
}

// Places and players out of range are skipped. The slot is checked against the containers alone,
// so the lists of names and images must be as long as theirs.
void ZephyrEventCompletionPromptBehavior::showPlayer(size_t slot, int player) {
  const auto& leaders = dataController->leaders;
  if (slot >= leaderContainers.size() || player < 0 || player >= std::ssize(leaders)) return;
  leaderContainers[slot]->SetActive(true);
  leaderImages[slot]->Load(PortraitOf(leaders[player]));
  leaderNames[slot]->SetText(L::LT(NameKeyOf(leaders[player])));
}

// Results of one round are numbered by RoundInstance: after 0 comes 1, each in a prompt of its
// own. When the next number has no result, the round goes on with its first regular prompt.
void ZephyrEventCompletionPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  const int next = Prompt()->RoundInstance + 1;
  if (dataController->Schedule().HasEventCompletion(dataController->currentRound, next)) {
    ShowScreen<ZephyrEventCompletionPrompt>(next, Expansion());
  } else {
    Screen().PickRoundFirstPrompt();
  }
}

void ZephyrEventCompletionPromptBehavior::Event_Back() { GoBackFrom(*Prompt()); }

}  // namespace zephyr

/*
 * Runs the set-up screens on which players pick leaders, pick rivals and see a first player drawn.
 * On the picking screens, initialize maps each leader to its toggle and switches on the toggles of
 * the earlier choice; the events then keep `selections` in order of choice, and updateUI opens the
 * continue button once enough are chosen. Both picking screens blank the stored list on opening,
 * and of their events only Event_Continue fills it again. The next screen depends on the number of
 * human players, the boxes in play and the mode.
 */
#include "companions/zephyr/setup/avatars.h"

#include <algorithm>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/prompts/blitz_prompts.h"
#include "companions/zephyr/prompts/round_prompts.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/setup/frontend.h"
#include "companions/zephyr/setup/wizard.h"
#include "foundation/util/list_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using enum ZephyrExpansionLevel;
using Utils::ListUtil::AtRandom, Utils::ListUtil::Contains, Utils::ListUtil::NonAllocatingUnionWith,
    Utils::ListUtil::RemoveFirst, Utils::ListUtil::TakeAtRandom;

constexpr int kLargestSmallCapacity = 3;
constexpr int kLastPage = 2;
/// The last leaders of the first and the second page, in the base game's order.
constexpr int kFirstPageEnd = 8;
constexpr int kSecondPageEnd = 14;

/// The leaders of the boxes in play, which may include both base games, each once.
std::vector<ZephyrLeaders> LeadersOfTheBoxes(const ZephyrDataController& data) {
  std::vector<ZephyrLeaders> leaders;
  if (data.Includes(Base)) NonAllocatingUnionWith(leaders, data.baseGameLeaders);
  if (data.Includes(Gearworks)) NonAllocatingUnionWith(leaders, data.gearworksLeaders);
  if (data.Includes(Tidefall)) NonAllocatingUnionWith(leaders, data.tidefallLeaders);
  return leaders;
}

}  // namespace

// Must run before anything looks up a toggle, since the derived screens rely on the map and on
// dataController. Each toggle needs a ZephyrLeaderSelection, and two toggles for one leader throw,
// as the map can lead to only one of them.
void ZephyrChooseAvatarPromptBehaviourBase::initialize() {
  dataController = Data();
  leaderToggleMap.clear();
  for (const Ref<runtime::Toggle>& toggle : leaderToggles) {
    const ZephyrLeaders leader = toggle->GetComponent<ZephyrLeaderSelection>()->Leader();
    if (!leaderToggleMap.emplace(leader, toggle).second) {
      throw InvalidOperationException("Two toggles stand for " + NameKeyOf(leader) + ".");
    }
  }
}

void ZephyrChooseAvatarPromptBehaviourBase::Event_SelectLeader(ZephyrLeaders leader) {
  if (leader == ZephyrLeaders::None || Contains(selections, leader)) return;
  // A minimum below 3 is also the maximum: with 2, choosing A, B and then C drops A and leaves B
  // and C. The test for an empty list matters at a minimum of 0, where the capacity is 0 and
  // front() would have nothing to read.
  const size_t capacity = minAvatarCount < kLargestSmallCapacity ? minAvatarCount : kMostPlayers;
  if (selections.size() >= capacity && !selections.empty()) {
    const ZephyrLeaders oldest = selections.front();
    if (const auto toggle = leaderToggleMap.find(oldest);
        toggle != leaderToggleMap.end() && toggle->second->IsOn()) {
      toggle->second->SetIsOn(false);
    }
    // Removes the leader even when it has no toggle or its toggle is off already; erasing one that
    // is gone does nothing.
    std::erase(selections, oldest);
  }
  selections.push_back(leader);
  updateUI();
}

void ZephyrChooseAvatarPromptBehaviourBase::Event_Unselectleader(ZephyrLeaders leader) {
  if (leader == ZephyrLeaders::None) return;
  std::erase(selections, leader);
  updateUI();
}

void ZephyrChooseAvatarPromptBehaviourBase::Event_PickRandom(int pickCount) {
  std::vector<Ref<runtime::Toggle>> candidates;
  std::ranges::copy_if(leaderToggles, std::back_inserter(candidates), [](const Ref<runtime::Toggle>& toggle) {
    return toggle->sceneObject().ActiveSelf() && toggle->Interactable();
  });
  for (const Ref<runtime::Toggle>& toggle : leaderToggles) {
    toggle->SetIsOn(false);
  }
  // A toggle that is still on after the loop is no candidate, as switching it on again would use
  // up a pick without adding a leader.
  std::erase_if(candidates, [](const Ref<runtime::Toggle>& toggle) { return toggle->IsOn(); });
  for (int pick = 0; pick < pickCount && !candidates.empty(); ++pick) {
    TakeAtRandom(candidates)->SetIsOn(true);
  }
  updateUI();
}

void ZephyrChooseAvatarPromptBehaviourBase::updateUI() {
  if (continueButton) {
    continueButton->SetInteractable(std::ssize(selections) >= minAvatarCount);
  }
}

void ZephyrChooseLeaderPromptBehavior::initialize() {
  ZephyrChooseAvatarPromptBehaviourBase::initialize();
  ZephyrDataController& data = *dataController;
  minAvatarCount = data.minLeaderCount;
  availableLeaders = LeadersOfTheBoxes(data);
  showAvailable();

  // Copied before the stored leaders are blanked, since the toggles below are set from the old
  // choice.
  const std::vector<ZephyrLeaders> previous = data.leaders;
  std::ranges::fill(data.leaders, ZephyrLeaders::None);
  for (const ZephyrLeaders leader : previous) {
    if (const auto toggle = leaderToggleMap.find(leader); toggle != leaderToggleMap.end()) {
      toggle->second->SetIsOn(true);
    }
  }
  // An earlier leader from outside the boxes in play means that the wider list was in use, so its
  // toggle goes on again. Penhallow does not count, as COFFER brings that one in.
  const bool unavailable = std::ranges::any_of(previous, [this](ZephyrLeaders leader) {
    return leader != ZephyrLeaders::None && leader != ZephyrLeaders::Penhallow &&
           !Contains(availableLeaders, leader);
  });
  allLeadersToggle->SetIsOn(unavailable);

  const bool largeGame = data.GameMode == ZephyrGameMode::TRIAD || data.GameMode == ZephyrGameMode::Blitz;
  if (largeGame) {
    // The first-player screen asked about COFFER already.
    if (cofferToggle) {
      // Set without notice because the handler is called directly below; running it twice with
      // true would put Penhallow in availableLeaders twice, while switching off removes one entry.
      cofferToggle->SetIsOnWithoutNotify(data.COFFEREnabled);
      cofferToggle->sceneObject().SetActive(false);
    }
    Event_ToggleCOFFER(data.COFFEREnabled);
  } else if (cofferToggle) {
    cofferToggle->SetIsOn(Contains(previous, ZephyrLeaders::Penhallow));
  }

  maxPage = allLeadersToggle->IsOn() ? kLastPage : data.Includes(Gearworks) ? 1 : 0;
  UpdatePageButtons();
  updateUI();
}

void ZephyrChooseLeaderPromptBehavior::showAvailable() {
  // A pair in the rising sea chooses the House's rival first, and a captain has only the one board.
  const std::vector<ZephyrLeaders>& rivals = dataController->rivals;
  // This changes what shows and not what is chosen, so the handlers that withdraw a leader switch
  // its toggle off themselves.
  for (const auto& [leader, toggle] : leaderToggleMap) {
    toggle->sceneObject().SetActive(Contains(availableLeaders, leader) && !Contains(rivals, leader));
  }
}

void ZephyrChooseLeaderPromptBehavior::Event_ToggleAllLeaders(bool isOn) {
  ZephyrDataController& data = *dataController;
  if (isOn) {
    NonAllocatingUnionWith(availableLeaders, data.compatibleLeaders);
    if (data.Includes(Tidefall)) NonAllocatingUnionWith(availableLeaders, data.baseGameLeaders);
  } else {
    // Back to the leaders of the boxes in play.
    const bool coffer = Contains(availableLeaders, ZephyrLeaders::Penhallow);
    availableLeaders = LeadersOfTheBoxes(data);
    if (coffer) availableLeaders.push_back(ZephyrLeaders::Penhallow);
    // Walks a copy, so that the loop holds even if a toggle's change reaches `selections`. Chosen
    // leaders from outside the boxes go off.
    const std::vector<ZephyrLeaders> chosen = selections;
    for (auto leader = chosen.rbegin(); leader != chosen.rend(); ++leader) {
      if (const auto toggle = leaderToggleMap.find(*leader); toggle != leaderToggleMap.end()) {
        toggle->second->SetIsOn(Contains(availableLeaders, *leader));
      }
    }
  }
  showAvailable();
  maxPage = isOn ? kLastPage : data.Includes(Gearworks) ? 1 : 0;
  // Leaves a page that has just gone: from page 2, with Gearworks in play, to page 1.
  if (currentPage > maxPage) {
    setPage(maxPage);
  }
  UpdatePageButtons();
}

void ZephyrChooseLeaderPromptBehavior::Event_ToggleCOFFER(bool isOn) {
  if (isOn) {
    availableLeaders.push_back(ZephyrLeaders::Penhallow);
  } else {
    RemoveFirst(availableLeaders, ZephyrLeaders::Penhallow);
    if (Contains(selections, ZephyrLeaders::Penhallow)) {
      leaderToggleMap.at(ZephyrLeaders::Penhallow)->SetIsOn(false);
    }
  }
  showAvailable();
}

void ZephyrChooseLeaderPromptBehavior::Event_PickRandom(int pickCount) {
  ZephyrChooseAvatarPromptBehaviourBase::Event_PickRandom(pickCount);
  std::vector<int> picked;
  for (const auto& [leader, toggle] : leaderToggleMap) {
    // COFFER's auditor is on the first page whatever the boxes.
    if (toggle->IsOn() && leader != ZephyrLeaders::Penhallow) picked.push_back(static_cast<int>(leader));
  }
  // all_of is true for an empty list, so without the first test a draw with no picks would turn to
  // page 2 instead of page 0.
  const auto all = [&picked](auto test) { return !picked.empty() && std::ranges::all_of(picked, test); };
  if (dataController->Includes(Base)) {
    // Turns to the lowest page that holds a pick: 15 and 16 give page 2, 9 and 15 give page 1, and
    // 3 and 12 give page 0. The stricter test comes first, as whatever is above 14 is above 8 too.
    setPage(all([](int leader) { return leader > kSecondPageEnd; })  ? 2
            : all([](int leader) { return leader > kFirstPageEnd; }) ? 1
                                                                     : 0);
  } else if (dataController->Includes(Tidefall)) {
    // Without the base box the pages run the other way, with 1 to 8 on page 2. Picks 3 and 8 give
    // page 2, 5 and 12 give page 1, and a single pick above 14 gives page 0.
    setPage(all([](int leader) { return leader <= kFirstPageEnd; })    ? 2
            : all([](int leader) { return leader <= kSecondPageEnd; }) ? 1
                                                                       : 0);
  }
  UpdatePageButtons();
}

void ZephyrChooseLeaderPromptBehavior::setPage(int page) {
  currentPage = page;
  promptAnimator->SetInteger(PageParam, currentPage);
}

void ZephyrChooseLeaderPromptBehavior::Event_ChangePage(int step) {
  if (step < 0) {
    currentPage = std::max(0, currentPage + step);
  } else if (step > 0) {
    currentPage = std::min(maxPage, currentPage + step);
  }
  setPage(currentPage);
  UpdatePageButtons();
}

void ZephyrChooseLeaderPromptBehavior::UpdatePageButtons() {
  pageLeftButton->SetActive(currentPage > 0);
  pageRightButton->SetActive(currentPage < maxPage);
}

void ZephyrChooseLeaderPromptBehavior::Event_Continue() {
  ZephyrDataController& data = *dataController;
  data.playerCount = static_cast<int>(selections.size());
  data.leaders = selections;
  const int humanPlayers = Prompt()->HumanPlayers;
  if (humanPlayers == 1) {
    ShowScreen<ZephyrChooseRivalsPrompt>(1, Expansion());
  } else if (humanPlayers == 2) {
    ShowScreen<ZephyrRandomFirstPlayerPrompt>(data.playerCount, Expansion());
  } else {
    // The schedule is drawn for the final number of leaders, and before the next screen opens.
    // Set-ups for one or two humans do not pass here.
    data.Schedule().GenerateSchedule(data.playerCount, data.COFFEREnabled);
    if (Prompt()->RandomizePlayers) {
      ShowScreen<ZephyrRandomFirstPlayerPrompt>(data.playerCount, Expansion());
    } else if (data.GameMode == ZephyrGameMode::Blitz) {
      ShowScreen<ZephyrBlitzSetupPrompt>(data.playerCount, false, Expansion());
    } else {
      // The round screen is no step of the set-up, so this one would not give way to it.
      Prompt()->Dismiss();
      ShowScreen<ZephyrScoutPrompt>(Expansion());
    }
  }
}

void ZephyrChooseLeaderPromptBehavior::Event_GoBack() {
  const int humanPlayers = Prompt()->HumanPlayers;
  if (humanPlayers == 1) {
    Prompt()->Dismiss();
    ShowLanding();
  } else {
    ShowScreen<ZephyrFirstPlayerPrompt>(humanPlayers, ModeAndExpansion());
  }
}

void ZephyrChooseRivalsPromptBehavior::initialize() {
  ZephyrChooseAvatarPromptBehaviourBase::initialize();
  ZephyrDataController& data = *dataController;
  // This is the maximum too, so a pair with Tidefall keeps one rival, and choosing another
  // replaces it; other games keep two.
  minAvatarCount = data.Includes(Tidefall) && Prompt()->HumanPlayers == 2 ? 1 : 2;
  const std::vector<ZephyrLeaders> previous = data.rivals;
  std::ranges::fill(data.rivals, ZephyrLeaders::None);
  for (const ZephyrLeaders rival : previous) {
    if (const auto toggle = leaderToggleMap.find(rival); toggle != leaderToggleMap.end()) {
      toggle->second->SetIsOn(true);
    }
  }
  // All are shown first, and then the leaders in play and the neverRivals are hidden, so the order
  // matters. A stored rival that has since become a leader was switched on above and is switched
  // off here.
  for (const auto& [leader, toggle] : leaderToggleMap) {
    toggle->sceneObject().SetActive(true);
  }
  for (const auto& list : {data.leaders, data.neverRivals}) {
    for (const ZephyrLeaders leader : list) {
      if (const auto toggle = leaderToggleMap.find(leader); toggle != leaderToggleMap.end()) {
        toggle->second->SetIsOn(false);
        toggle->second->sceneObject().SetActive(false);
      }
    }
  }
  updateUI();
}

void ZephyrChooseRivalsPromptBehavior::updateUI() {
  for (size_t field = 0; field < rivalNameFields.size(); ++field) {
    if (!rivalNameFields[field]) continue;
    rivalNameFields[field]->SetText(
        L::LT(field < selections.size() ? NameKeyOf(selections[field]) : "zephyr.setup.emptyRival"));
  }
  if (promptAnimator) promptAnimator->SetInteger(ChosenCountParam, static_cast<int>(selections.size()));
  ZephyrChooseAvatarPromptBehaviourBase::updateUI();
}

void ZephyrChooseRivalsPromptBehavior::Event_Continue() {
  dataController->rivals = selections;
  const int humanPlayers = Prompt()->HumanPlayers;
  if (dataController->Includes(Tidefall) && humanPlayers == 2) {
    ShowScreen<ZephyrRivalSetupPrompt>(2, RivalSetupFlavors());
  } else {
    ShowScreen<ZephyrDifficultyPrompt>(humanPlayers, Expansion());
  }
}

void ZephyrChooseRivalsPromptBehavior::Event_GoBack() {
  const int humanPlayers = Prompt()->HumanPlayers;
  // This pair chooses its rival before its leaders, so the way back is the landing and not the
  // leader screen.
  if (dataController->Includes(Tidefall) && humanPlayers == 2) {
    ShowLanding();
  } else {
    ShowScreen<ZephyrChooseLeaderPrompt>(humanPlayers, false, ModeAndExpansion());
  }
}

void ZephyrRandomFirstPlayerPromptBehavior::Start() {
  const auto& data = Data();
  std::vector<ZephyrLeaders> candidates;
  for (const auto& list : {data.leaders, data.rivals}) {
    std::ranges::copy_if(list, std::back_inserter(candidates),
                         [](ZephyrLeaders leader) { return leader != ZephyrLeaders::None; });
  }
  if (candidates.empty()) return;
  const ZephyrLeaders drawn = AtRandom(candidates);
  selectedImage->Load(PortraitOf(drawn));
  chosenLeaderName->SetText(L::LT(NameKeyOf(drawn)));

  const auto everyone = [] {
    std::vector<ZephyrLeaders> all;
    for (int leader = 1; leader <= kLeaderCount; ++leader)
      all.push_back(static_cast<ZephyrLeaders>(leader));
    return all;
  };
  std::vector<ZephyrLeaders> pool = everyone();
  std::erase(pool, drawn);
  // The drawn leader is entered before the other slots are filled, so that the slot before it can
  // see what comes next.
  std::vector<ZephyrLeaders> shown(slotImages.size(), ZephyrLeaders::None);
  for (size_t slot = 0; slot < slotImages.size(); ++slot) {
    if (slotImages[slot] == selectedImage) {
      shown[slot] = drawn;
    }
  }
  for (size_t slot = 0; slot < slotImages.size(); ++slot) {
    if (slotImages[slot] == selectedImage) continue;
    int index = runtime::Random::Range(0, static_cast<int>(pool.size()));
    // A next slot that is not filled yet holds None. A match can therefore come only just before a
    // slot of the selected image, or in the last slot, which looks round to slot 0; the following
    // leader in the pool is then taken.
    if (pool[index] == shown[(slot + 1) % slotImages.size()]) {
      index = (index + 1) % static_cast<int>(pool.size());
    }
    shown[slot] = pool[index];
    slotImages[slot]->Load(PortraitOf(pool[index]));
    pool.erase(pool.begin() + index);
    // Refills with everyone, the drawn leader included, so there may be more slots than leaders.
    if (pool.empty()) pool = everyone();
  }
}

void ZephyrRandomFirstPlayerPromptBehavior::Event_Continue() {
  const auto& data = Data();
  if (Prompt()->HumanPlayers == 2) {
    ShowScreen<ZephyrMorrowSetupPrompt>(2, false, Expansion());
  } else if (data.GameMode == ZephyrGameMode::Blitz) {
    // The second argument is true after a draw, and false when the leader screen goes to Blitz
    // directly.
    ShowScreen<ZephyrBlitzSetupPrompt>(data.playerCount, true, Expansion());
  } else {
    Prompt()->Dismiss();
    ShowScreen<ZephyrScoutPrompt>(Expansion());
  }
}

void ZephyrRandomFirstPlayerPromptBehavior::Event_GoBack() {
  ShowScreen<ZephyrChooseLeaderPrompt>(Prompt()->HumanPlayers, true, ModeAndExpansion());
}

}  // namespace zephyr

#pragma once

#include <vector>

#include "companions/framework/screens/kit.h"
#include "companions/zephyr/game/enums.h"
#include "input/navigation/advanced_selectable_navigation.h"

// The templates of Zephyr's screens, by family, and what their builders share.
namespace zephyr {

class ScheduledBeatBehavior;
struct ScheduleBeatDefinition;

void AddFrontendPrompts(shell::PromptTable& table);
void AddWizardPrompts(shell::PromptTable& table);
void AddRoundPrompts(shell::PromptTable& table);
void AddBlitzPrompts(shell::PromptTable& table);
void AddUtilityPrompts(shell::PromptTable& table);

void RegisterFrontendScreens();
void RegisterWizardScreens();
void RegisterRoundScreens();
void RegisterBlitzScreens();
void RegisterUtilityScreens();

/// A leader's round portrait; the behaviour loads it.
theme::Widget<theme::PictureView> AddPortrait(theme::Box parent, float size, std::string_view path = {});

using Selectables = std::vector<Ref<runtime::Selectable>>;
using hfi::core::input::LeadDownTo;

template <class Control>
Selectables SelectablesOf(const std::vector<Ref<Control>>& controls) {
  Selectables selectables;
  for (const Ref<Control>& control : controls)
    selectables.push_back(control->template GetComponent<runtime::Selectable>());
  return selectables;
}

/// Where the keys and the pad begin on a screen of choices: on its main button while that is live, as on
/// coming back to a choice that stands, and otherwise on the first choice that shows, of the stages in turn.
/// Down from the choices leads to the button.
void StartAtButtonOrFirstChoice(const shell::ScreenBody& body, const Ref<runtime::Selectable>& button,
                                std::initializer_list<Selectables> stages);

/// A back button that shows only while the prompt can go back, in a place that it keeps while hidden.
theme::ButtonWidget AddDynamicBack(const shell::ScreenBody& body);

using companions::UnderTitle;

/// The screen's main button, "Continue", which calls the behaviour's `Event_Continue`.
template <class Behaviour>
theme::ButtonWidget AddContinue(const shell::ScreenBody& body, Behaviour& prompt) {
  return body.Buttons()
      .Primary("zephyr.continue")
      .Named("Continue")
      .OnClick(prompt, &Behaviour::Event_Continue);
}

/// One hidden panel for each beat, of which the behaviour shows one.
std::vector<Ref<ScheduledBeatBehavior>> AddBeatPanels(
    theme::Box parent, const std::vector<const ScheduleBeatDefinition*>& beats);

template <class Definition>
std::vector<const ScheduleBeatDefinition*> BeatsOf(const std::vector<Definition>& pool) {
  std::vector<const ScheduleBeatDefinition*> beats;
  for (const Definition& definition : pool)
    beats.push_back(&definition);
  return beats;
}

/// A game with the expansions and leaders that the sample screens show, and for a larger game its drawn
/// schedule, in that round.
void SetUpSampleGame(ZephyrGameMode mode, int players, int round = 1);

}  // namespace zephyr

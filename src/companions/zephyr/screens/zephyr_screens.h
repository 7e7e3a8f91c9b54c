#pragma once

#include <vector>

#include "companions/framework/screens/kit.h"
#include "companions/zephyr/game/enums.h"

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

/// A tick in the corner of a tile while it is on, so that a choice reads apart from the ring of the keys.
void MarkWhileOn(const theme::ToggleWidget& tile);

/// A back button that shows only while the prompt can go back.
theme::ButtonWidget AddDynamicBack(const shell::ScreenBody& body);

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

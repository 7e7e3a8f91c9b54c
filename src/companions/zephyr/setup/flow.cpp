/*
 * Gives the set-up screens their shared helpers: flavour lists read from the data controller at
 * each call, the help and landing screens, the start of play and the picture path of a leader.
 */
#include "companions/zephyr/setup/flow.h"

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/prompts/setup_prompts.h"
#include "companions/zephyr/prompts/table_prompts.h"

namespace zephyr {

Flavors Expansion() { return {Data().LevelText()}; }

Flavors ModeAndExpansion() {
  const auto& data = Data();
  return {data.GameModePromptFlavor(), data.LevelText()};
}

void ShowHelp(const Flavors& flavors) {
  auto& screen = Screen();
  CommandUtil::Execute(Display(screen.PopupScope(), std::make_shared<ZephyrHelpPrompt>(flavors)));
}

void ShowLanding() { ShowScreen<ZephyrLanding>(Data().CanResume(), Expansion()); }

void StartTableGame(int humanPlayers) {
  Finder::FindOrThrow<MorrowDeck>().BuildDeck(humanPlayers);
  Screen().GotoPlaymat();
}

std::string PortraitOf(ZephyrLeaders leader, bool asRival) {
  if (leader == ZephyrLeaders::None) return "art/zephyr/leaders/None";
  // Cuts the 14 characters of the prefix off the name key, so "zephyr.leader.Vane" leaves "Vane";
  // `None` has returned above with a fixed path.
  const std::string name = NameKeyOf(leader).substr(std::string_view("zephyr.leader.").size());
  return "art/zephyr/leaders/" + name + (asRival && leader == ZephyrLeaders::Mirren ? "Masked" : "");
}

}  // namespace zephyr

/*
 * Holds the prompt methods that need other prompts or the controllers: which prompts give way to
 * which, what a prompt changes when it is left or returned to, and two constructors that read the
 * current game or screen. The Return overrides mark the prompt before they call the base class, so
 * the base already works with the new state.
 */
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/prompts/blitz_prompts.h"
#include "companions/zephyr/prompts/round_prompts.h"
#include "companions/zephyr/prompts/setup_prompts.h"
#include "companions/zephyr/prompts/table_prompts.h"

namespace zephyr {

// Gives way to the playmat HUD or to any prompt that carries the IZephyrSetupPrompt interface,
// whatever its class.
bool ZephyrChooseLeaderPrompt::YieldsTo(const IPrompt& otherPrompt) const {
  return dynamic_cast<const ZephyrPlaymatHUD*>(&otherPrompt) ||
         dynamic_cast<const IZephyrSetupPrompt*>(&otherPrompt);
}

bool ZephyrPlaymatHUD::YieldsTo(const IPrompt& otherPrompt) const {
  return dynamic_cast<const ZephyrLanding*>(&otherPrompt) != nullptr;
}

// A new prompt starts with an increment of 1. Both ways of leaving or reopening it clear that to
// 0, so the same prompt cannot advance the round twice.
void ZephyrScoutPrompt::Dismiss() {
  RoundIncrement = 0;
  ZephyrPrompt::Dismiss();
}

std::shared_ptr<IReturnablePrompt> ZephyrScoutPrompt::Return() {
  RoundIncrement = 0;
  return ReturnableZephyrPrompt::Return();
}

ZephyrSubcommitteeAnnouncementPrompt::ZephyrSubcommitteeAnnouncementPrompt(int humanPlayers, bool isSelection,
                                                                           bool randomizePlayers,
                                                                           const Flavors& flavors)
    : ReturnableZephyrPrompt(
          {LodgePromptFlavors::PlayerCountFlavor(humanPlayers), isSelection ? "SubcommitteeSelection" : "",
           "Zephyr", "SubcommitteeAnnouncement"},
          flavors),
      HumanPlayers(humanPlayers),
      IsSelection(isSelection),
      RandomizePlayers(randomizePlayers) {
  // Set in the body because canBack belongs to a base class. It is read once, so later changes to
  // the back stack do not alter it.
  canBack = Screen().HasPreviousPrompt();
}

ZephyrAuctionAnnouncementPrompt::ZephyrAuctionAnnouncementPrompt(int auctionInstance, const Flavors& flavors)
    : ReturnableZephyrPrompt({"Zephyr", "AuctionAnnouncement"}, flavors),
      AuctionInstance(auctionInstance),
      bids(Data().playerCount) {}

// Changes State only, so the bids entered so far are still there.
std::shared_ptr<IReturnablePrompt> ZephyrAuctionAnnouncementPrompt::Return() {
  State = AuctionState::Return;
  return ReturnableZephyrPrompt::Return();
}

std::shared_ptr<IReturnablePrompt> ZephyrEventAnnouncementPrompt::Return() {
  State = EventState::Return;
  return ReturnableZephyrPrompt::Return();
}

std::shared_ptr<IReturnablePrompt> ZephyrSchemeChoicePrompt::Return() {
  State = SchemeState::Return;
  return ReturnableZephyrPrompt::Return();
}

std::shared_ptr<IReturnablePrompt> ZephyrShadowBackerChoicePrompt::Return() {
  State = ShadowBackerState::Return;
  return ReturnableZephyrPrompt::Return();
}

}  // namespace zephyr

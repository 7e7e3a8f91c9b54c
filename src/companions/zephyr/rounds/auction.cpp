/*
 * Runs an auction as a small state machine whose state and bids live in the prompt, so they
 * outlast this screen. A secret auction goes from the announcement to choosing a captain, to
 * setting that captain's bid and back again, until all bids are locked; Continue then reveals the
 * results and, pressed once more, leaves. An open auction, or none at all, goes straight on from
 * the announcement. `bidsReady` records the locks, `activeBid` is the draft on screen, and the
 * animator's flags are changed together with the state.
 */
#include "companions/zephyr/rounds/auction.h"

#include <algorithm>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/rounds/announcements.h"
#include "companions/zephyr/setup/flow.h"
#include "input/module/event_system_extensions.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using AuctionState = ZephyrAuctionAnnouncementPrompt::AuctionState;

/// What a larger share of a reward adds, if it can add anything.
std::optional<Symbol> ExtraOf(Symbol reward) {
  // Spies and contracts are topped up with an intrigue rather than with a second one of their
  // kind. Rewards without an entry never show the extra picture in `showReward`.
  switch (reward) {
    case Symbol::Card:
      return Symbol::Card;
    case Symbol::Intrigue:
    case Symbol::Spy:
    case Symbol::Contract:
      return Symbol::Intrigue;
    case Symbol::Research:
      return Symbol::Research;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ZephyrAuctionAnnouncementPromptBehavior::Start() {
  dataController = Data();
  ZephyrAuctionAnnouncementPrompt& prompt = *Prompt();
  auctionAnimator->SetBool(leaderSelectParam, false);
  auctionAnimator->SetBool(bidSetParam, false);
  auctionAnimator->SetBool(resultsParam, false);
  auctionAnimator->SetBool(noWinnerParam, false);
  prompt.canBack = true;

  const ScheduleController& schedule = dataController->Schedule();
  // Instance 0 is the middle auction and any other the late one. `goOn` makes the same test to
  // choose the next screen.
  shownAuction = prompt.AuctionInstance != 0 ? schedule.LateAuction() : schedule.MidAuction();
  if (shownAuction) {
    maxBid = shownAuction->maxBid;
    activeBidCost->Load(ArtOf(shownAuction->costResource));
    troopsReminderKey->SetActive(shownAuction->rewardResource == Symbol::Troops);
    title->SetText(L::LT(shownAuction->name));
  } else {
    troopsReminderKey->SetActive(false);
  }
  ShowOnlyPanelOf(availableAuctions, shownAuction);

  const int players = dataController->playerCount;
  bidsReady.assign(players, false);
  allBidsReady = false;
  for (int slot = 0; slot < std::ssize(bidButtons); ++slot) {
    ZephyrAuctionAvatar& avatar = *bidButtons[slot];
    // With three players and four buttons, slots 0 to 2 play; slot 3 is hidden and its bid is
    // null, which is how `reveal` knows to skip it.
    const bool playing = slot < players && slot < std::ssize(prompt.bids);
    avatar.sceneObject().SetActive(playing);
    // Points into the prompt's own list, so that list must not be resized while this screen is in
    // use.
    avatar.bid = playing ? &prompt.bids[slot] : nullptr;
    avatar.rewardContainer->SetActive(false);
    if (!playing) continue;
    const ZephyrLeaders leader = dataController->leaders.at(slot);
    avatar.avatarName->SetText(L::LT(NameKeyOf(leader)));
    avatar.avatarImage->Load(PortraitOf(leader));
    avatar.bidMarker->Load(ArtOf(shownAuction ? shownAuction->costResource : Symbol::Coin));
    // The number stays hidden even when the prompt already holds a bid.
    avatar.bidCount->SetText("?");
    avatar.button->SetInteractable(true);
  }

  currentBidder = nullptr;
  if (prompt.State == AuctionState::Return && !(shownAuction && shownAuction->secretAuction)) {
    // An open auction is only announced. Passing on at once would lead Back from the next screen to that
    // screen again, so the announcement stands once more, with its own way back.
    prompt.State = AuctionState::Announcement;
  } else if (prompt.State == AuctionState::Return) {
    // A secret auction that is shown again goes straight to its results. The locks in `bidsReady`
    // were just reset, so readiness is set by hand, and `reveal` reads the bids stored in the
    // prompt. This has to come after the loop that connects the slots to those bids.
    allBidsReady = true;
    auctionAnimator->SetBool(leaderSelectParam, true);
    Event_Continue();
  }
}

void ZephyrAuctionAnnouncementPromptBehavior::Update() {
  if (Prompt() && Prompt()->State == AuctionState::BidSet) {
    activeBidText->SetText(std::to_string(activeBid));
  }
}

void ZephyrAuctionAnnouncementPromptBehavior::Event_Continue() {
  ZephyrAuctionAnnouncementPrompt& prompt = *Prompt();
  if (prompt.Resolved()) return;
  // From here on a secret auction is certain, which is why the bidding and the reveal use
  // `shownAuction` without a test.
  if (!shownAuction || !shownAuction->secretAuction) {
    goOn();
    return;
  }
  switch (prompt.State) {
    case AuctionState::Announcement:
      prompt.State = AuctionState::LeaderSelect;
      prompt.canBack = true;
      continueButton->SetInteractable(allBidsReady);
      auctionAnimator->SetBool(leaderSelectParam, true);
      break;
    case AuctionState::BidSet: {
      const auto slot = std::ranges::find(bidButtons, currentBidder);
      if (slot != bidButtons.end()) {
        // The draft reaches the prompt only here. The label says that the bid is locked, not how
        // high it is, so the next captain learns nothing from the screen.
        bidsReady[slot - bidButtons.begin()] = true;
        currentBidder->bid->bid = activeBid;
        currentBidder->bidCount->SetText(L::LT("zephyr.auction.locked"));
        currentBidder->bidAnimator->SetBool(bidItemReadyParam, true);
      }
      // Comes before the routine below, which reads the locks and may have to wait for Continue to
      // become usable. That routine lets at least one frame pass before it checks the state, so
      // the change to `LeaderSelect` further down is in time.
      followLocks();
      if (slot != bidButtons.end())
        StartRoutine(keysToNextBidder(static_cast<int>(slot - bidButtons.begin())));
      currentBidder = nullptr;
      prompt.State = AuctionState::LeaderSelect;
      auctionAnimator->SetBool(bidSetParam, false);
      break;
    }
    case AuctionState::Results:
      auctionAnimator->SetBool(leaderSelectParam, false);
      goOn();
      break;
    case AuctionState::LeaderSelect:
    case AuctionState::Return:
      if (allBidsReady) {
        reveal();
      }
      break;
  }
}

void ZephyrAuctionAnnouncementPromptBehavior::followLocks() {
  // Continue depends on every lock in this state, but not while a bid is being set, so this is
  // called whenever a bid is locked or left.
  allBidsReady = std::ranges::all_of(bidsReady, [](bool ready) { return ready; });
  continueButton->SetInteractable(allBidsReady);
}

Routine ZephyrAuctionAnnouncementPromptBehavior::keysToNextBidder(int locked) {
  // The keys and the pad pass on with the companion: to the next captain still to bid, or to Continue once
  // every bid is locked, rather than back to the first captain, whose press would reopen that bid.
  Ref<runtime::Selectable> next = continueButton;
  const int players = static_cast<int>(bidsReady.size());
  // Looks once round the table, starting after the captain who just locked: with four players and
  // slot 2 locked, it tries 3, 0 and 1. If none is left to bid, Continue remains the target.
  for (int step = 1; step < players; ++step) {
    const int player = (locked + step) % players;
    if (!bidsReady[player]) {
      next = bidButtons[player]->button;
      break;
    }
  }
  // The target may not be usable at once, so it gets up to 30 frames, and one more follows in any
  // case.
  constexpr int kMostFrames = 30;
  for (int frame = 0; frame < kMostFrames && next && !next->IsUsable(); ++frame)
    co_yield NextFrame();
  co_yield NextFrame();
  // In the meantime a captain may have opened a bid or the screen may have gone, and the selection
  // must then be left alone.
  if (!next || !next->IsUsable() || !Prompt() || Prompt()->State != AuctionState::LeaderSelect) co_return;
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
  const bool onABidder = std::ranges::any_of(bidButtons, [&selected](const Ref<ZephyrAuctionAvatar>& slot) {
    return selected == &slot->sceneObject();
  });
  // Moves the selection only if it still rests on a captain or on Continue. With nothing selected,
  // or something else, it stays as it is.
  if (selected && (onABidder || selected == &continueButton->sceneObject()))
    hfi::core::input::SelectIfAllowed(events, next->sceneObject());
}

void ZephyrAuctionAnnouncementPromptBehavior::reveal() {
  // All bids are gathered before any is judged, because a rank depends on the whole list.
  std::vector<int> bids;
  for (const Ref<ZephyrAuctionAvatar>& slot : bidButtons) {
    if (!slot->bid) continue;
    bids.push_back(slot->bid->bid);
    slot->bidAnimator->SetBool(bidItemReadyParam, true);
    slot->bidAnimator->SetTrigger(bidItemResultParam);
    slot->bidCount->SetText(std::to_string(slot->bid->bid));
  }
  for (const Ref<ZephyrAuctionAvatar>& slot : bidButtons) {
    if (!slot->bid) continue;
    const int bid = slot->bid->bid;
    // Troops are not a contest: any bid above 0 is rewarded, and the 1 passed here only makes the
    // reward visible.
    if (shownAuction->rewardResource == Symbol::Troops) {
      slot->bidAnimator->SetTrigger(bidItemResultParam);
      showReward(*slot, bid > 0 ? 1 : 0);
      continue;
    }
    // A rank is one more than the number of higher bids, so equal bids share it and the next rank
    // is skipped. Bids of 5, 5, 3 and 0 rank 1, 1, 3 and 4; with rewards for two ranks, both fives
    // win and the 3 gets nothing.
    const int rank =
        1 + static_cast<int>(std::ranges::count_if(bids, [bid](int other) { return other > bid; }));
    const bool wins = bid > 0 && rank <= std::ssize(shownAuction->rewardRanks);
    showReward(*slot, wins ? rank : 0);
    if (!wins) {
      slot->bidCount->SetText("0");
    }
  }
  for (const Ref<ZephyrAuctionAvatar>& slot : bidButtons) {
    slot->button->SetInteractable(false);
  }
  continueButton->SetInteractable(true);
  // Only a bid above nothing wins, so when nobody bid the table is told that the reward stays unclaimed.
  auctionAnimator->SetBool(noWinnerParam, std::ranges::none_of(bids, [](int bid) { return bid > 0; }));
  auctionAnimator->SetBool(resultsParam, true);
  // Once the bids are open to all, there is no way back to change them.
  Prompt()->canBack = false;
  Prompt()->State = AuctionState::Results;
}

void ZephyrAuctionAnnouncementPromptBehavior::showReward(ZephyrAuctionAvatar& slot, int rank) const {
  slot.rewardContainer->SetActive(rank > 0);
  // Rank 0 stands for no reward; the container is hidden, so what is inside it need not be
  // updated.
  if (rank == 0) return;
  const Symbol reward = shownAuction->rewardResource;
  slot.rewardImage->Load(ArtOf(reward));
  const bool troops = reward == Symbol::Troops;
  slot.troopsCount->sceneObject().SetActive(troops);
  if (troops) {
    // The number of troops is the bid itself, not an amount taken from `rewardRanks`.
    slot.troopsCount->SetText(L::LT("zephyr.auction.troops", slot.bid->bid));
  }
  const std::optional<Symbol> extra = ExtraOf(reward);
  // `rewardRanks` holds the amount for each rank, first rank first. With amounts of 2 and 1, the
  // first rank shows the extra picture and the second does not. The size is checked before the
  // element is read.
  const bool moreThanOne =
      !troops && rank <= std::ssize(shownAuction->rewardRanks) && shownAuction->rewardRanks[rank - 1] > 1;
  slot.extraReward->sceneObject().SetActive(extra && moreThanOne);
  if (extra && moreThanOne) {
    slot.extraReward->Load(ArtOf(*extra));
  }
}

void ZephyrAuctionAnnouncementPromptBehavior::Event_SetBid(int player) {
  ZephyrAuctionAnnouncementPrompt& prompt = *Prompt();
  if (player < 0 || player >= std::ssize(bidsReady) || player >= std::ssize(bidButtons)) return;
  // Another captain may be chosen while a bid is being set. The draft of the one before is then
  // dropped, since only Continue stores it.
  if (prompt.State != AuctionState::LeaderSelect && prompt.State != AuctionState::BidSet) return;
  // Listeners are told, but the lock stays: going Back leaves the old bid locked and unchanged.
  if (bidsReady[player]) {
    OnReadyBidAltered.Invoke();
  }
  // Continue now means locking this one bid, so it is enabled even if other captains have yet to
  // bid.
  continueButton->SetInteractable(true);
  activeBidReminderText->SetText(shownAuction->reminder.empty() ? "" : L::LT(shownAuction->reminder));
  const ZephyrLeaders bidder = dataController->leaders.at(player);
  bidderReminderImage->Load(PortraitOf(bidder));
  bidderName->SetText(L::LT("zephyr.auction.bidder", L::LT(NameKeyOf(bidder))));
  currentBidder = bidButtons[player];
  activeBid = currentBidder->bid->bid;
  prompt.State = AuctionState::BidSet;
  auctionAnimator->SetBool(bidSetParam, true);
  updateBidButtons();
}

// The draft stays between 0 and `maxBid`, and the button that would cross a limit is disabled as
// soon as the limit is reached.
void ZephyrAuctionAnnouncementPromptBehavior::Event_IncrementBid() {
  if (activeBid < maxBid) ++activeBid;
  updateBidButtons();
}

void ZephyrAuctionAnnouncementPromptBehavior::Event_DecrementBid() {
  if (activeBid > 0) --activeBid;
  updateBidButtons();
}

void ZephyrAuctionAnnouncementPromptBehavior::updateBidButtons() {
  activeBidPlusButton->SetInteractable(activeBid < maxBid);
  activeBidMinusButton->SetInteractable(activeBid > 0);
  activeBidText->SetText(std::to_string(activeBid));
}

void ZephyrAuctionAnnouncementPromptBehavior::Event_Back() {
  ZephyrAuctionAnnouncementPrompt& prompt = *Prompt();
  switch (prompt.State) {
    case AuctionState::Announcement:
      GoBackFrom(prompt);
      break;
    case AuctionState::LeaderSelect:
      prompt.State = AuctionState::Announcement;
      // The announcement can be left by Back only while no bid is locked. The locks themselves are
      // kept, so Continue returns to the captains with those bids still in place.
      prompt.canBack = std::ranges::none_of(bidsReady, [](bool ready) { return ready; });
      continueButton->SetInteractable(true);
      auctionAnimator->SetBool(leaderSelectParam, false);
      break;
    case AuctionState::BidSet:
      // The draft is discarded, and Continue goes back to depending on whether all bids are
      // locked.
      followLocks();
      currentBidder = nullptr;
      prompt.State = AuctionState::LeaderSelect;
      auctionAnimator->SetBool(bidSetParam, false);
      break;
    case AuctionState::Results:
    case AuctionState::Return:
      break;
  }
}

// The prompt goes on the back stack with its bids, so a later Back can show the results again.
// After the late auction the subcommittees follow, after the middle one the first event
// announcement.
void ZephyrAuctionAnnouncementPromptBehavior::goOn() {
  auto& screen = Screen();
  screen.AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  if (Prompt()->AuctionInstance != 0) {
    ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(dataController->playerCount, true, false, Expansion());
  } else {
    ShowScreen<ZephyrEventAnnouncementPrompt>(0, Expansion());
  }
}

}  // namespace zephyr

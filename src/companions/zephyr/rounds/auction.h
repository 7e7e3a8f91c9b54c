#pragma once

#include <vector>

#include "companions/zephyr/prompts/round_prompts.h"

namespace runtime {
class Animator;
class Button;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

// An auction of the middle or the end of a larger game. A secret one is bid in the app, one player after
// another, and shown all at once.
namespace zephyr {

class ScheduledBeatBehavior;
class ZephyrDataController;
struct AuctionDefinition;

/// The place of one player at the auction.
class ZephyrAuctionAvatar : public Component {
 public:
  /// Without a bid, the slot has no player.
  ZephyrAuctionBidInfo* bid = nullptr;

  Ref<runtime::Button> button;
  Ref<runtime::Animator> bidAnimator;
  Ref<runtime::Label> avatarName;
  Ref<theme::PictureView> avatarImage;
  /// The bid as it is shown, with the picture of what it costs.
  Ref<runtime::Label> bidCount;
  Ref<theme::PictureView> bidMarker;
  Ref<SceneObject> rewardContainer;
  Ref<theme::PictureView> rewardImage;
  /// A second reward, or how many crew a troop auction gives.
  Ref<theme::PictureView> extraReward;
  Ref<runtime::Label> troopsCount;
};

class ZephyrAuctionAnnouncementPromptBehavior : public PromptBehaviour<ZephyrAuctionAnnouncementPrompt> {
 public:
  static constexpr const char* leaderSelectParam = "LeaderSelect";
  static constexpr const char* bidSetParam = "BidSet";
  /// Of the players' places.
  static constexpr const char* bidItemReadyParam = "BidLocked";
  static constexpr const char* bidItemResultParam = "ShowResult";
  /// Set once the bids are revealed.
  static constexpr const char* resultsParam = "Results";
  /// Set with the results when every bid was nothing, so nobody takes the reward.
  static constexpr const char* noWinnerParam = "NoWinner";

  void Event_Continue();
  void Event_Back();
  void Event_SetBid(int player);
  void Event_IncrementBid();
  void Event_DecrementBid();

  /// Whether every player has locked a bid.
  bool AllBidsReady() const { return allBidsReady; }

  std::vector<Ref<ScheduledBeatBehavior>> availableAuctions;
  Ref<runtime::Button> continueButton;
  /// In player order.
  std::vector<Ref<ZephyrAuctionAvatar>> bidButtons;
  Ref<runtime::Label> activeBidText;
  Ref<theme::PictureView> activeBidCost;
  Ref<runtime::Button> activeBidPlusButton;
  Ref<runtime::Button> activeBidMinusButton;
  Ref<SceneObject> troopsReminderKey;
  Ref<runtime::Label> title;
  Ref<runtime::Animator> auctionAnimator;
  Ref<runtime::Label> activeBidReminderText;
  Ref<theme::PictureView> bidderReminderImage;
  /// Whose bid is being set, in words as well as by the picture.
  Ref<runtime::Label> bidderName;
  /// Raised when a player takes back a bid that was locked.
  Event<> OnReadyBidAltered;

 private:
  void Start() override;
  void Update() override;
  void reveal();
  void showReward(ZephyrAuctionAvatar& slot, int rank) const;
  void updateBidButtons();
  void followLocks();
  /// Once a bid is locked.
  Routine keysToNextBidder(int locked);
  void goOn();

  Ref<ZephyrDataController> dataController;
  const AuctionDefinition* shownAuction = nullptr;
  int maxBid = 9;
  std::vector<bool> bidsReady;
  bool allBidsReady = false;
  Ref<ZephyrAuctionAvatar> currentBidder;
  int activeBid = 0;
};

}  // namespace zephyr

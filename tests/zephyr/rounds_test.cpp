/*
 * Opens the screens of a Zephyr game one at a time and checks what a table would see and what the
 * game keeps afterwards. A test first seeds the shared ZephyrDataController (captains, round,
 * schedule, blitz choices), because a screen shown later is judged against that state. It then
 * shows a prompt, acts through clicks, pad keys or direct calls to the screen's handlers, and
 * reads back widgets, the controller, the preferences or the saved file. Steps between screens are
 * paced by waiting for a text or a component, since a screen does not stand ready at the moment it
 * is asked for. Loops that show the same screen repeatedly first leave or dismiss the one before.
 */
#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/zephyr/blitz/blitz.h"
#include "companions/zephyr/rounds/announcements.h"
#include "companions/zephyr/rounds/auction.h"
#include "companions/zephyr/rounds/events.h"
#include "companions/zephyr/setup/avatars.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/setup/frontend.h"
#include "companions/zephyr/setup/wizard.h"
#include "runtime/assets/resources.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/files.h"
#include "runtime/scene/component_lookup.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "screen_query/screen_query.h"
#include "storage/settings/lodge_prefs.h"
#include "theme/parts/control_look.h"
#include "zephyr/table_test.h"

// The screens of a larger game and of the set-up, each opened by itself over a game of three.
namespace {

using namespace zephyr;
using runtime::FindComponentOfType;

// The fixture is built anew for each test, so the seats are the same at every start: 0 is Odile
// Vane, 1 is Ife Okoro and 2 is Tam Brannock. Tests that click on names or read results by index
// depend on this order.
class Screens : public CompanionTest {
 protected:
  Screens() {
    Open(kSceneName, BuildScene);
    // The scene is left standing on its first question.
    // EachStepReadsDownFromItsHeadingAndStaysOnThePage uses that very screen without showing it
    // again.
    WaitFor("Which Reach do you fly?");
    Data().ExpansionLevel = ZephyrExpansionLevel::Base;
    Data().playerCount = 3;
    Data().leaders = {ZephyrLeaders::Vane, ZephyrLeaders::Okoro, ZephyrLeaders::Brannock};
  }

  static ZephyrDataController& Data() { return Finder::Find<ZephyrDataController>(); }

  /// A schedule of which only the mid auction is known, in round 5.
  static void ScheduleAuction(int beatId) {
    ZephyrModel model;
    model.schedule.midAuction = beatId;
    model.schedule.midAuctionRound = 5;
    Data().Schedule().LoadSchedule(model);
    // The current round equals midAuctionRound, so the auction belongs to the round being played.
    Data().currentRound = 5;
  }

  // Waits until a screen's behaviour exists and hands out a reference to it. The reference does
  // not own the screen, so a test asks again once that screen has been closed and another opened.
  template <class Behaviour>
  Behaviour& Shown() {
    // The assignment inside the condition keeps the component from the poll that succeeded, which
    // saves a second lookup.
    Ref<Behaviour> shown;
    EXPECT_TRUE(RunUntil([&shown] { return static_cast<bool>(shown = FindComponentOfType<Behaviour>()); }));
    // The screen gets half a second to settle before a test presses or measures anything on it.
    RunSeconds(0.5);
    return *shown;
  }
};

TEST_F(Screens, SecretBidsAreRevealedAtOnceAndRankedWithTies) {
  // The vectors are indexed by seat. shownBids can differ from bids: in auction 4 with bids 5, 3,
  // 0 the losing 3 is shown as "0", while in auction 1 the tied threes both win and stay "3".
  struct Case {
    int auction;
    std::vector<int> bids;
    std::vector<bool> rewarded;
    std::vector<bool> extra;
    std::vector<std::string> shownBids;
  };
  // 1: two charters and then one; 4: one advisor only; 3: crew, whoever bids.
  const Case cases[] = {
      {1, {5, 3, 3}, {true, true, true}, {true, false, false}, {"5", "3", "3"}},
      {4, {4, 4, 0}, {true, true, false}, {false, false, false}, {"4", "4", "0"}},
      {4, {5, 3, 0}, {true, false, false}, {false, false, false}, {"5", "0", "0"}},
      {3, {2, 0, 1}, {true, false, true}, {false, false, false}, {"2", "0", "1"}},
      {4, {0, 0, 0}, {false, false, false}, {false, false, false}, {"0", "0", "0"}},
  };
  // The outcomes follow the auction's kind. In auction 1 the 5 takes a reward and the extra one,
  // and each tied 3 takes a reward. In auction 4 two fours share the win, but a 3 under a 5 gets
  // nothing. In auction 3 bids of 2 and 1 are both rewarded and the 0 is not. With three noughts
  // nobody is rewarded.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.auction);
    ScheduleAuction(test.auction);
    ShowScreen<ZephyrAuctionAnnouncementPrompt>(0, Flavors{"Base"});
    auto& auction = Shown<ZephyrAuctionAnnouncementPromptBehavior>();
    // Leaves the announcement for the page where bids are entered; without this the seats could
    // not be opened.
    auction.Event_Continue();
    for (int player = 0; player < 3; ++player) {
      auction.Event_SetBid(player);
      // Two raises too many are taken back by the two calls that follow, so both directions are
      // exercised: a bid of 5 goes up to 7 and down to 5, and a bid of 0 goes to 2 and back. The
      // peak has to stay within the limit of 9, or the sum would no longer come out: 8 would be
      // stopped at 9 and end as 7.
      for (int raise = 0; raise < test.bids[player] + 2; ++raise)
        auction.Event_IncrementBid();
      auction.Event_DecrementBid();
      auction.Event_DecrementBid();
      // Even the last captain's bid does not count while it is being edited. It is the Continue on
      // the next line that locks it.
      EXPECT_EQ(auction.AllBidsReady(), false);
      auction.Event_Continue();
    }
    ASSERT_TRUE(auction.AllBidsReady());
    // The same handler that locked each bid now reveals them all, because no bid is open and every
    // one is locked.
    auction.Event_Continue();
    for (int player = 0; player < 3; ++player) {
      // The slots stay in seat order and are not sorted by bid: with 2, 0, 1 the middle slot shows
      // the 0.
      const ZephyrAuctionAvatar& slot = *auction.bidButtons[player];
      EXPECT_EQ(slot.rewardContainer->ActiveSelf(), test.rewarded[player]) << player;
      // ActiveSelf is an object's own switch and says nothing about its parents. The extra reward
      // may be switched on inside a container that is off, so it counts here only together with
      // the container.
      EXPECT_EQ(slot.rewardContainer->ActiveSelf() && slot.extraReward->sceneObject().ActiveSelf(),
                test.extra[player])
          << player;
      EXPECT_EQ(slot.bidCount->Text(), test.shownBids[player]) << player;
      // The closed slots are what the table reads, so they are not faded as switched off.
      RunFrames(1);
      EXPECT_EQ(slot.button->GetComponent<runtime::CanvasGroup>()->Alpha(), 1) << player;
      // A slot with a reward is taller, and yet the slots start level.
      EXPECT_FLOAT_EQ(runtime::RectTransform::Of(slot.sceneObject())->ScreenRect().Max().y,
                      runtime::RectTransform::Of(auction.bidButtons[0]->sceneObject())->ScreenRect().Max().y)
          << player;
    }
    // Nobody is asked to bid any more.
    RunFrames(1);
    // The name, the captains and the results read down from the heading, along its left edge.
    const auto edge = [](const SceneObject& object) {
      return runtime::RectTransform::Of(object)->ScreenRect().x;
    };
    const std::vector<Ref<SceneObject>> heading = drive::FindTargets(L::LT("zephyr.auction.heading"));
    // An assertion rather than an expectation, since heading[0] is read below and has to be the
    // one heading on the page.
    ASSERT_EQ(heading.size(), 1U);
    EXPECT_FLOAT_EQ(edge(auction.title->sceneObject()), edge(*heading[0]));
    EXPECT_FLOAT_EQ(edge(auction.bidButtons[0]->sceneObject()), edge(*heading[0]));
    // Screen y grows upwards, so the space between the two is the heading's lower edge less the
    // title's upper edge: a heading that ends at 800 above a title that starts at 780 leaves 20.
    const float gap = runtime::RectTransform::Of(*heading[0])->ScreenRect().y -
                      runtime::RectTransform::Of(auction.title->sceneObject())->ScreenRect().Max().y;
    EXPECT_LE(gap, theme::kWideGap);
    EXPECT_FALSE(Shows(L::LT("zephyr.auction.passAround")));
    // When nobody bid, the table reads that nobody wins rather than a row of noughts alone.
    EXPECT_EQ(Shows(L::LT("zephyr.auction.noWinner")), std::ranges::none_of(test.rewarded, std::identity{}));
    // The results stand: the way back is closed.
    auction.Event_Back();
    // The screen still stands after the call to go back, so revealed bids cannot be reopened and
    // changed.
    EXPECT_TRUE(FindComponentOfType<ZephyrAuctionAnnouncementPromptBehavior>());
    auction.Event_Continue();
    Shown<ZephyrEventAnnouncementPromptBehavior>();
    // Going on leaves the auction behind as something to go back to. The trail is emptied so that
    // the next case does not start with the prompts of this one.
    EXPECT_TRUE(Finder::Find<ZephyrScreenController>().HasPreviousPrompt());
    Finder::Find<ZephyrScreenController>().ClearPreviousPrompts();
  }
}

// Works on seat 0 alone: raises it past the limit, locks it, reopens it, and then asks for a seat
// that does not exist.
TEST_F(Screens, AReopenedBidKeepsItsLockAndNoBidGoesPastTheLimit) {
  ScheduleAuction(1);
  ShowScreen<ZephyrAuctionAnnouncementPrompt>(0, Flavors{"Base"});
  auto& auction = Shown<ZephyrAuctionAnnouncementPromptBehavior>();
  int altered = 0;
  const auto listening = auction.OnReadyBidAltered.Subscribe([&altered] { ++altered; });
  auction.Event_Continue();
  auction.Event_SetBid(0);
  // The handler is called directly, so the plus button being switched off cannot stop the surplus
  // calls. The handler itself has to hold the bid at 9 for all twenty raises.
  for (int raise = 0; raise < 20; ++raise)
    auction.Event_IncrementBid();
  EXPECT_EQ(auction.activeBidText->Text(), "9");
  EXPECT_FALSE(auction.activeBidPlusButton->Interactable());
  auction.Event_Continue();
  auction.Event_SetBid(0);
  // The count covers everything since the subscription. It is 1 only if the first opening, the
  // raises and the locking raised no event, and the reopening of a locked bid raised one.
  EXPECT_EQ(altered, 1);
  // A reopened bid can be confirmed at once, without being changed first.
  EXPECT_TRUE(auction.continueButton->Interactable());
  // With three captains seat 7 is out of range. The request has to pass without an event, which
  // the unchanged count shows.
  auction.Event_SetBid(7);
  EXPECT_EQ(altered, 1);
}

TEST_F(Screens, BackFromTheEventAfterAnOpenAuctionStepsBackThroughIt) {
  // The model is built by a lambda called on the spot, so nothing of it lingers in the test.
  Data().Schedule().LoadSchedule([] {
    ZephyrModel model;
    model.schedule.midAuction = 5;
    model.schedule.midAuctionRound = 5;
    model.schedule.events = {3, 1, 4, 5};
    return model;
  }());
  // The scout screen moves the game on by one round, from 4 to 5, which is the round the auction
  // is set for.
  Data().currentRound = 4;
  // Both titles are taken from the loaded schedule rather than written out, so they follow the ids
  // chosen above.
  const std::string auction = L::LT(Data().Schedule().MidAuction()->name);
  const std::string event = L::LT(Data().Schedule().GetEventDefinition(5, 0)->name);
  ShowScreen<ZephyrScoutPrompt>(Flavors{"Base"});
  WaitFor("Round 5");
  ClickOn("Read the news");
  WaitFor(auction);
  ClickOn("Continue");
  WaitFor(event);
  RunSeconds(0.5);
  ClickOn("/Back");
  WaitFor(auction);
  RunSeconds(0.5);
  // The event has to be gone and not merely covered, since its name would still be found if both
  // screens stood at once.
  EXPECT_FALSE(Shows(event));
  ClickOn("/Back");
  WaitFor("Read the news");
  // Coming back to the scout screen must not count as a new round: the value stays 5 and does not
  // become 6. The news then has to lead through the same auction and event a second time.
  EXPECT_EQ(Data().currentRound, 5);
  ClickOn("Read the news");
  WaitFor(auction);
  ClickOn("Continue");
  WaitFor(event);
}

// A round that the disk refuses to keep still begins, and says so; the file keeps the round before it.
TEST_F(Screens, ARoundThatAFullDiskRefusesBeginsAllTheSame) {
  Data().currentRound = 4;
  // Round 4 is saved while writing still works, and the file's text is read before the fault is
  // set. Without this there would be nothing to compare the file with at the end.
  Data().PersistGameInProgress();
  const std::string kept = runtime::ReadFile(DataFile("savedgames/zephyr.json"));
  // Set up before the fault, so that the fault is lifted however the test ends, even by an
  // exception, and does not reach the tests after it.
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  runtime::FailFileOperation(runtime::FileOperation::Write);
  ShowScreen<ZephyrScoutPrompt>(Flavors{"Base"});
  WaitFor("Round 5");
  // Exactly one error: none would mean the failed save went unreported, and two that a single
  // failure was reported twice.
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  // The round has to be playable as well as announced, so the test goes on from its first screen.
  ClickOn("Read the news");
  WaitUntilGone("Read the news");
  EXPECT_EQ(runtime::ReadFile(DataFile("savedgames/zephyr.json")), kept);
}

// Plays a whole round of bidding with the pad, locking the seats in the order 0, 2, 1. Leaving out
// the middle seat shows that the selection goes to a captain who still has to bid, even if that
// means going backwards.
TEST_F(Screens, ThePadBidsCaptainByCaptainNamingEachAndNeverLandsOnBack) {
  ScheduleAuction(1);
  ShowScreen<ZephyrAuctionAnnouncementPrompt>(0, Flavors{"Base"});
  auto& auction = Shown<ZephyrAuctionAnnouncementPromptBehavior>();
  // The pause lets the selection move after each key; the checks and the next key depend on where
  // it landed.
  const auto press = [this](KeyCode key) {
    Press(key);
    RunSeconds(0.5);
  };
  // Compares the selected object by identity, not by name, so a similar button elsewhere would not
  // pass.
  const auto onCaptain = [&auction](int player) {
    return runtime::EventSystem::Current()->SelectedObject() == &auction.bidButtons[player]->sceneObject();
  };
  press(KeyCode::PadSouth);
  // Continue opens the bids and is switched off until every bid is locked.
  press(KeyCode::PadSouth);
  EXPECT_TRUE(onCaptain(0));
  press(KeyCode::PadSouth);
  EXPECT_TRUE(Shows("Odile Vane, set your bid"));
  // A locked bid hands the pad on to the next captain still to bid, and the last one to Continue.
  press(KeyCode::PadSouth);
  EXPECT_TRUE(onCaptain(1));
  // Steps past seat 1, whose bid is still open, to seat 2.
  press(KeyCode::PadRight);
  press(KeyCode::PadSouth);
  EXPECT_TRUE(Shows("Tam Brannock, set your bid"));
  press(KeyCode::PadSouth);
  // Seat 2 is the last in the row, yet seat 1 is still to bid, so the selection returns there
  // instead of going on to Continue.
  EXPECT_TRUE(onCaptain(1));
  press(KeyCode::PadSouth);
  EXPECT_TRUE(Shows("Ife Okoro, set your bid"));
  press(KeyCode::PadSouth);
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), &auction.continueButton->sceneObject());
  EXPECT_TRUE(auction.AllBidsReady());
}

// Three captains give secret orders in round 5, and their results are stored for round 6. The test
// then goes back and forward again to see that nothing is stored a second time.
TEST_F(Screens, SecretOrdersBecomeResultsOnceAndTheirScreenIsNotAskedAgain) {
  ZephyrModel model;
  model.schedule.events = {3, 1, 4, 5};
  Data().Schedule().LoadSchedule(model);
  Data().currentRound = 5;
  ShowScreen<ZephyrEventAnnouncementPrompt>(0, Flavors{"Base"});
  auto& screen = Shown<ZephyrEventAnnouncementPromptBehavior>();
  ClickOn("Continue");
  // Two captains send the same packet, which they share; the third courts the Cloudherds.
  for (const int option : {5, 5, 3}) {
    ClickOn("/Option" + std::to_string(option));
    // Once an option is picked the way back is closed, so the next captain cannot see or undo the
    // choice of the one before.
    EXPECT_FALSE(screen.Prompt()->CanBack());
    ClickOn("Continue");
    // This option needs a guild as well, which is asked for on a page of its own before the order
    // is complete.
    if (option == 3) {
      ClickOn("/Guild1");
      ClickOn("Continue");
    }
  }
  WaitFor("Join a subcommittee");
  // A reference to the live schedule, so the checks after going back read its state at that time.
  // The completions below are copied and stay as they were first stored.
  const ScheduleController& schedule = Data().Schedule();
  // Three orders make two results, at indexes 0 and 1. Captains 0 and 1 sent the same packet and
  // share one, with 0 as its player and 1 in additionalPlayers; captain 2 has the other. An index
  // 2 would mean that the shared order was stored twice.
  ASSERT_TRUE(schedule.HasEventCompletion(6, 1));
  EXPECT_FALSE(schedule.HasEventCompletion(6, 2));
  const EventCompletion shared = *schedule.GetEventCompletion(6, 0);
  EXPECT_EQ(shared.player, 0);
  EXPECT_EQ(shared.additionalPlayers, std::vector<int>{1});
  const EventCompletion courted = *schedule.GetEventCompletion(6, 1);
  EXPECT_EQ(courted.player, 2);
  EXPECT_EQ(courted.factionId, 1);
  EXPECT_THAT(courted.description, testing::HasSubstr(L::LT("zephyr.choice.guild.Cloudherds.name")));

  RunSeconds(0.5);
  ClickOn("/Back");
  // Going back leads to the notice that the orders are sent, not to the options, and Continue from
  // there goes straight on to the subcommittees.
  WaitFor(L::LT("zephyr.event.ordersSent"));
  RunSeconds(0.5);
  ClickOn("Continue");
  WaitFor("Join a subcommittee");
  EXPECT_TRUE(schedule.HasEventCompletion(6, 1));
  EXPECT_FALSE(schedule.HasEventCompletion(6, 2));
}

// Clicks on five captains in turn where one or four may stand. With a limit of 1 Rui Sandoval
// alone is left; with a limit of 4 Odile Vane makes room, and the list still ends with Rui
// Sandoval.
TEST_F(Screens, ALeaderPastTheLimitTakesThePlaceOfTheFirstChosen) {
  for (const auto& [count, limit] : {std::pair(1, 1), {3, 4}}) {
    Data().minLeaderCount = count;
    Data().GameMode = count == 1 ? ZephyrGameMode::Solo : ZephyrGameMode::TRIAD;
    // Replaces the fixture's captains with empty seats, one for each place the limit allows, so
    // the clicks fill them from nothing.
    Data().leaders.assign(count == 1 ? 1 : 4, ZephyrLeaders::None);
    ShowScreen<ZephyrChooseLeaderPrompt>(count, false, Flavors{"Base"});
    auto& screen = Shown<ZephyrChooseLeaderPromptBehavior>();
    const std::vector names{"Odile Vane", "Ife Okoro", "Tam Brannock", "Jessamy Quill", "Rui Sandoval"};
    for (const char* name : names)
      ClickOn(name);
    ASSERT_EQ(std::ssize(screen.Selections()), limit);
    EXPECT_EQ(L::LT(NameKeyOf(screen.Selections().back())), "Rui Sandoval");
    EXPECT_NE(L::LT(NameKeyOf(screen.Selections().front())), "Odile Vane");
    EXPECT_TRUE(screen.continueButton->Interactable());
    screen.Prompt()->Dismiss();
    // The old screen has to be gone before the next pass, or Shown would find it at once and the
    // clicks would go to the wrong screen.
    ASSERT_TRUE(RunUntil([] { return !FindComponentOfType<ZephyrChooseLeaderPromptBehavior>(); }));
  }
}

// Place 0 is the player's captain, and places 1 and 2 are the rivals in their order. Each place
// holds goods for many captains, and the level decides which set of them is switched on.
TEST_F(Screens, TheRivalsLevelShowsWhatEachCaptainStartsWithAndIsKept) {
  using Resources = ZephyrDifficultyLeaderResources::LeaderResources;
  Data().playerCount = 1;
  Data().leaders = {ZephyrLeaders::Hesper};
  Data().rivals = {ZephyrLeaders::Voss, ZephyrLeaders::Brassjack};
  Data().difficulty = 0;
  ShowScreen<ZephyrDifficultyPrompt>(1, Flavors{"Base"});
  auto& screen = Shown<ZephyrDifficultyPromptBehavior>();
  // The automaton has goods of its own, whichever place it stands in.
  const auto goods = [&screen](size_t place, ZephyrLeaders leader) -> const Resources& {
    const auto& all = screen.leaderResources[place]->resourcesByLeader;
    // Searches by the leader member of each entry. The result is dereferenced without a check, so
    // every leader asked for needs an entry in that place.
    return *std::ranges::find(all, leader, &Resources::leader);
  };
  const auto explains = [&screen](int level) {
    return screen.difficultyObjects[level].objectsToShow.front()->ActiveSelf();
  };
  EXPECT_TRUE(explains(0));
  EXPECT_TRUE(goods(0, ZephyrLeaders::Hesper).noviceResources->ActiveSelf());
  // Brassjack's goods are in the leader14 fields. The ordinary novice set has to stay off for it,
  // or two sets would show at once.
  EXPECT_TRUE(goods(2, ZephyrLeaders::Brassjack).leader14NoviceResources->ActiveSelf());
  EXPECT_FALSE(goods(2, ZephyrLeaders::Brassjack).noviceResources->ActiveSelf());

  ClickOn("Vanguard");
  RunSeconds(0.5);
  EXPECT_FALSE(explains(0));
  EXPECT_TRUE(explains(1));
  EXPECT_FALSE(goods(1, ZephyrLeaders::Voss).noviceResources->ActiveSelf());
  EXPECT_TRUE(goods(1, ZephyrLeaders::Voss).nonNoviceResources->ActiveSelf());
  EXPECT_TRUE(goods(2, ZephyrLeaders::Brassjack).leader14NonNoviceResources->ActiveSelf());
  // The level is written to the preferences on the click itself, without waiting for Continue.
  EXPECT_EQ(LodgePrefs().ZephyrDifficulty.Get(), 1);

  // A draw has to change the level each time. As the draw is random, one pass could succeed by
  // luck, so eight give a repeated level more chances to show.
  for (int pick = 0; pick < 8; ++pick) {
    const int before = Data().difficulty;
    ClickOn("Pick at random");
    RunSeconds(0.5);
    EXPECT_NE(Data().difficulty, before);
    EXPECT_EQ(LodgePrefs().ZephyrDifficulty.Get(), Data().difficulty);
  }
}

TEST_F(Screens, TheBladewardensSayTheLevelsSetUpAndLeadOnByIt) {
  using enum ZephyrExpansionLevel;
  // The texts are given as keys and looked up when compared, so the cases do not depend on the
  // wording. ready stands for the header that says the game can begin.
  struct Case {
    ZephyrExpansionLevel level;
    int difficulty;
    const char* instructions;
    bool ready;
    const char* next;
  };
  // A game with the Tidefall begins at once below Advisor, and otherwise first has its variants set up.
  const Case cases[] = {
      {Base, 3, "zephyr.setup.bladewardens.expertPlus", false, "zephyr.next"},
      {Tidefall, 2, "zephyr.setup.bladewardens.expert", false, "zephyr.next"},
      {Tidefall, 1, "zephyr.setup.bladewardens.veteran", true, "zephyr.setup.begin"},
  };
  Data().playerCount = 1;
  Data().leaders = {ZephyrLeaders::Hesper};
  Data().rivals = {ZephyrLeaders::Voss, ZephyrLeaders::Okoro};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.difficulty);
    Data().ExpansionLevel = test.level;
    Data().difficulty = test.difficulty;
    // LevelText depends on the expansion level, so the level is set before the flavours are made
    // from it.
    ShowScreen<ZephyrBladewardensPrompt>(1, Flavors{Data().LevelText()});
    auto& screen = Shown<ZephyrBladewardensPromptBehavior>();
    EXPECT_EQ(screen.instructions->Text(), L::LT(test.instructions));
    EXPECT_EQ(screen.readyToBeginHeader->ActiveSelf(), test.ready);
    EXPECT_EQ(screen.nextButtonText->Text(), L::LT(test.next));
    // The button is found by its own label, so a wrong label fails here as well. Each case leaves
    // its screen this way: Base at 3 for the first player, Tidefall at 2 for the variants, and
    // Tidefall at 1 straight into the game.
    ClickOn(L::LT(test.next));
    if (test.level == Base) {
      Shown<ZephyrFirstPlayerPromptBehavior>();
    } else if (test.difficulty >= 2) {
      Shown<ZephyrVariantsPromptBehaviour>();
    } else {
      WaitFor("Bottom/Draw");
    }
  }
}

// Four subcommittees are offered to three captains, so one is still vacant at the end. It has to
// close like the others, because nobody is left to join it.
TEST_F(Screens, SubcommitteesCloseOnceEveryCaptainHasJoinedOne) {
  Data().Schedule().GenerateSchedule(3, false);
  Data().currentRound = 2;
  ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(3, true, false, Flavors{"Base"});
  auto& screen = Shown<ZephyrSubcommitteeAnnouncementPromptBehavior>();
  // The screen may hold more buttons than the round offers; those switched off are left out, and
  // the count is checked before shown is indexed.
  std::vector<Ref<runtime::Button>> shown;
  for (const auto& button : screen.availableSubcommittees) {
    if (button->sceneObject().ActiveSelf()) shown.push_back(button->GetComponent<runtime::Button>());
  }
  ASSERT_EQ(shown.size(), 4U);
  // Goes through the question once with the given answer, and returns when the question is gone,
  // so the next click cannot land on it.
  const auto join = [&](int index, const char* answer) {
    ClickOn(L::LT(Data().Schedule().GetSubcommitteeDefinitions()[index]->name));
    WaitFor("Join this subcommittee?");
    RunSeconds(0.5);
    ClickOn(answer);
    WaitUntilGone("Join this subcommittee?");
    RunSeconds(0.5);
  };
  join(0, "Cancel");
  // A cancelled question leaves no trace: the button still works and the seat is vacant, so the
  // loop below can join the same one.
  EXPECT_TRUE(shown[0]->Interactable());
  EXPECT_TRUE(Data().Schedule().IsSubcommitteeVacant(0));
  for (int index = 0; index < 3; ++index) {
    join(index, "OK");
    EXPECT_EQ(Data().Schedule().TotalOccupiedSubcommittees(), index + 1);
  }
  for (const auto& button : shown)
    EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(Data().Schedule().TotalOccupiedSubcommittees(), 3);
}

// Where the Tidefall changes a seat, the question to join it says so; the other seats keep their words.
TEST_F(Screens, TheTidefallAsksToJoinASeatInItsOwnWordsWhereItHasThem) {
  using enum ZephyrExpansionLevel;
  // The expected values are the keys of the question's text. With the Tidefall, winds has a key of
  // its own, while weights has none and falls back to the plain one.
  const struct {
    ZephyrExpansionLevel level;
    const char* subcommittee;
    const char* body;
  } cases[] = {
      {Base, "winds", "zephyr.subcommittee.winds.instructions"},
      {Base | Tidefall, "winds", "zephyr.subcommittee.winds.instructions.tidefall"},
      {Base | Tidefall, "weights", "zephyr.subcommittee.weights.instructions"},
  };
  for (const auto& [level, subcommittee, body] : cases) {
    SCOPED_TRACE(body);
    Data().ExpansionLevel = level;
    ZephyrModel model;
    // A fixed list instead of a generated one, so both seats named in the cases are on offer every
    // time.
    model.schedule.subcommittees = {1, 2, 3, 6};
    Data().Schedule().LoadSchedule(model);
    Data().currentRound = 2;
    ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(3, true, false, Flavors{Data().LevelText()});
    auto& screen = Shown<ZephyrSubcommitteeAnnouncementPromptBehavior>();
    ClickOn(L::LT(std::string("zephyr.subcommittee.") + subcommittee));
    WaitFor("Join this subcommittee?");
    const auto question = FindComponentOfType<companions::ConfirmOrCancelPromptBehavior>();
    ASSERT_TRUE(question);
    // The key is compared rather than the text shown, which tells the two wordings apart even if
    // they read alike in translation.
    EXPECT_EQ(question->Prompt()->BodyKey, body);
    RunSeconds(0.5);
    // Declining keeps the seat vacant, and the screen stays up to be dismissed before the next
    // case.
    ClickOn("Cancel");
    WaitUntilGone("Join this subcommittee?");
    screen.Prompt()->Dismiss();
    ASSERT_TRUE(
        RunUntil([] { return !FindComponentOfType<ZephyrSubcommitteeAnnouncementPromptBehavior>(); }));
  }
}

// Follows the hint through both secret choices. It has to appear whenever a captain is still to
// choose and vanish after the last, including when the schemes are reopened from the backers.
TEST_F(Screens, TheBlitzChoicesAskForAFaceOnlyWhileACaptainIsLeftToChoose) {
  constexpr std::string_view hint = "Choose your own face.";
  const std::vector<std::string> names{"Odile Vane", "Ife Okoro", "Tam Brannock"};
  Data().blitz.ResetChoices(3);
  ShowScreen<ZephyrSchemeChoicePrompt>(3, false, Flavors{"Base"});
  auto& schemes = Shown<ZephyrSchemeChoicePromptBehavior>();
  // Takes the state of the guild toggles as a list, so one comparison covers them all.
  const auto live = [&schemes] {
    std::vector<bool> live;
    for (const auto& toggle : schemes.factionToggles)
      live.push_back(toggle->Interactable());
    return live;
  };
  ClickOn("Continue");
  for (const std::string& name : names) {
    EXPECT_TRUE(Shows(hint)) << name;
    ClickOn(name);
    // Each captain may take any guild first, but not the same one twice.
    EXPECT_EQ(live(), std::vector<bool>(4, true)) << name;
    // Every captain takes the same two guilds. The four live toggles at the start of each turn
    // therefore show that one captain's choice closes nothing for the next, while the first guild
    // is closed for that captain's second pick.
    ClickOn("Lamplighters");
    ClickOn("Continue");
    EXPECT_EQ(live(), (std::vector<bool>{false, true, true, true})) << name;
    ClickOn("Cloudherds");
    ClickOn("Continue");
  }
  RunSeconds(0.5);
  EXPECT_FALSE(Shows(hint));

  ClickOn("Continue");
  auto& backers = Shown<ZephyrShadowBackerChoicePromptBehavior>();
  ClickOn("Continue");
  EXPECT_TRUE(Shows(hint));
  // Back from the backers opens the schemes with every captain done.
  backers.Event_GoBack();
  ASSERT_TRUE(RunUntil([] { return !FindComponentOfType<ZephyrShadowBackerChoicePromptBehavior>(); }));
  RunSeconds(0.5);
  EXPECT_TRUE(Shows("Schemes"));
  EXPECT_FALSE(Shows(hint));

  ClickOn("Continue");
  // Asked for again because the earlier backers screen was closed on the way back. Nobody had
  // chosen there, so the choices start with the first captain.
  auto& backing = Shown<ZephyrShadowBackerChoicePromptBehavior>();
  ClickOn("Continue");
  for (int player = 0; player < 3; ++player) {
    EXPECT_TRUE(Shows(hint)) << player;
    ClickOn(names[player]);
    // Nobody may back themselves.
    for (int other = 0; other < 3; ++other)
      EXPECT_EQ(backing.opponentToggles[other]->sceneObject().ActiveSelf(), other != player) << player;
    // Each backs the next in the circle: 0 backs 1, 1 backs 2, and 2 wraps round to back 0, which
    // is the value checked at the end.
    ClickOn(names[(player + 1) % 3]);
    ClickOn("Continue");
  }
  RunSeconds(0.5);
  EXPECT_FALSE(Shows(hint));
  EXPECT_EQ(Data().blitz.GetShadowBackerChoice(2), 0);
}

// The rules of a blitz are read a step at a time either way, and Back from the first step leads to the
// captains again, drawn at random or not as they were.
TEST_F(Screens, TheBlitzSetUpStepsBothWaysAndGoesBackToTheSameChoiceOfCaptains) {
  Data().GameMode = ZephyrGameMode::Blitz;
  const auto step = [](int number) { return "Step " + std::to_string(number) + " of 4"; };
  for (const bool randomize : {false, true}) {
    SCOPED_TRACE(randomize);
    ShowScreen<ZephyrBlitzSetupPrompt>(3, randomize, Flavors{"Base"});
    // Three presses of Next lead from step 1 to step 4, and three of Back return to step 1. One
    // more Back leaves the rules for the choice of captains.
    for (int number = 1; number < 4; ++number) {
      WaitFor(step(number));
      ClickOn("Next");
    }
    for (int number = 4; number > 1; --number) {
      WaitFor(step(number));
      ClickOn("/Back");
    }
    WaitFor(step(1));
    ClickOn("/Back");
    auto& leaders = Shown<ZephyrChooseLeaderPromptBehavior>();
    // The flag given to the set-up prompt has to arrive at the choice of captains, though the
    // steps in between do not show it.
    EXPECT_EQ(leaders.Prompt()->RandomizePlayers, randomize);
    leaders.Prompt()->Dismiss();
    ASSERT_TRUE(RunUntil([] { return !FindComponentOfType<ZephyrChooseLeaderPromptBehavior>(); }));
  }
}

TEST_F(Screens, TheSchemesAreRevealedOnceAndTheBackersAtTheEndOfEitherState) {
  Data().GameMode = ZephyrGameMode::Blitz;
  Data().blitz.ResetChoices(3);
  // Starts with the schemes unrevealed, so the button to reveal them is on offer. The end of the
  // game is reached once from this state and once after the reveal.
  ShowScreen<ZephyrBlitzProgressionPrompt>(false, Flavors{"Base"});
  WaitFor("Reveal the schemes");
  RunSeconds(0.5);
  ClickOn("End the game");
  WaitFor("Who won the Reach?");
  RunSeconds(0.5);
  // Before the winner is named, the table may still go back to its game.
  ClickOn("/Back");
  WaitFor("Reveal the schemes");
  RunSeconds(0.5);
  ClickOn("Reveal the schemes");
  WaitFor("Every captain's schemes, for all to see.");
  RunSeconds(0.5);
  ClickOn("Continue");
  // Waiting for this button first makes sure the progress screen is up; otherwise the check that
  // the reveal is no longer offered would pass on a page that had not yet opened.
  WaitFor("End the game");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Reveal the schemes"));
  ClickOn("End the game");
  WaitFor("Who won the Reach?");
}

TEST_F(Screens, TheRevealOfTheBackersKeepsTheWinnerMarked) {
  Data().blitz.ResetChoices(3);
  for (int player = 0; player < 3; ++player)
    Data().blitz.SetShadowBackerChoice(player, (player + 1) % 3);
  ShowScreen<ZephyrShadowBackerRevealPrompt>(Flavors{"Base"});
  const auto& reveal = Shown<ZephyrShadowBackerRevealPromptBehavior>();
  ClickOn("Ife Okoro");
  ClickOn("Continue");
  WaitFor("One captain alone backed the winner, and takes both bonuses.");
  RunSeconds(0.5);
  for (int player = 0; player < 3; ++player) {
    // After the reveal no place is left switched on as a toggle. The winner is marked by the look
    // of the place alone, so both states are read.
    const runtime::Toggle& place = *reveal.winnerToggles[player];
    EXPECT_FALSE(place.IsOn()) << player;
    EXPECT_EQ(place.GetComponent<theme::ControlLook>()->Chosen(), player == 1) << player;
  }
}

TEST_F(Screens, TheRevealOfTheBackersLaysOutThreePlacesOrFour) {
  for (const int players : {3, 4}) {
    Data().playerCount = players;
    Data().leaders = {ZephyrLeaders::Vane, ZephyrLeaders::Okoro, ZephyrLeaders::Brannock,
                      ZephyrLeaders::Quill};
    // The list is always filled with four captains and then cut to the number playing, which drops
    // Jessamy Quill from the game of three.
    Data().leaders.resize(players);
    Data().blitz.ResetChoices(players);
    // The test makes the prompt itself and keeps hold of it, so it can dismiss the screen later
    // without going through the behaviour.
    const auto prompt = std::make_shared<ZephyrShadowBackerRevealPrompt>(Flavors{"Base"});
    CommandUtil::Execute(Display(ModalScope::None, prompt));
    const auto& reveal = Shown<ZephyrShadowBackerRevealPromptBehavior>();
    const bool four = players == 4;
    const runtime::RectTransform& layout = *reveal.playerLayout;
    // The expected size and scale come from the screen's own fields. The check is about which pair
    // is applied, not about the numbers in them.
    EXPECT_EQ(layout.Size(), four ? reveal.fourPlayerWH : reveal.threePlayerWH) << players;
    EXPECT_EQ(layout.LocalScale(), four ? reveal.fourPlayerScale : reveal.threePlayerScale) << players;
    EXPECT_EQ(reveal.winnerAvatars[3]->sceneObject().ActiveSelf(), four) << players;
    EXPECT_EQ(Shows("Jessamy Quill"), four) << players;
    prompt->Dismiss();
    ASSERT_TRUE(RunUntil([] { return !FindComponentOfType<ZephyrShadowBackerRevealPromptBehavior>(); }));
  }
}

// A step reads down from its heading along one edge, past whatever begins the heading's row, and stays on the
// page: the first screen's way back is in words, and the reveal of the backers has four places to fit.
TEST_F(Screens, EachStepReadsDownFromItsHeadingAndStaysOnThePage) {
  const auto area = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  // Returns a copy of the reference, since the list it comes from lasts no longer than the call. A
  // target that is not on the page throws instead of giving an empty reference.
  const auto found = [](const std::string& target) { return drive::FindTargets(target).at(0); };
  // The portrait lies inside a frame, and it is the frame that has to line up, so its parent is
  // measured.
  const auto frameOf = [](const Component& portrait) {
    return Ref(portrait.transform().ParentTransform()->sceneObject());
  };
  struct Parts {
    std::vector<Ref<SceneObject>> underHeading;
    /// What reaches furthest to the right.
    Ref<SceneObject> widest;
  };
  Data().blitz.ResetChoices(4);
  Data().leaders.push_back(ZephyrLeaders::Quill);
  Data().playerCount = 4;
  // Each case carries a function, because the parts can be looked up only once their screen is
  // open. The order matters: the first case reads the screen left by the fixture and has to run
  // before any other is shown.
  const struct {
    const char* heading;
    std::function<Parts()> show;
  } cases[] = {
      {"zephyr.setup.baseGame.title",
       [&] {
         // No ShowScreen here, as this is the screen the scene opens with.
         const auto& choice = Shown<ZephyrBaseGameChoicePromptBehaviour>();
         return Parts{{found(L::LT("zephyr.setup.baseGame.body")), choice.baseGameToggle->sceneObject()},
                      choice.tidefallToggle->sceneObject()};
       }},
      {"zephyr.setup.randomFirst.title",
       [&] {
         ShowScreen<ZephyrRandomFirstPlayerPrompt>(4, Flavors{"Base"});
         Shown<ZephyrRandomFirstPlayerPromptBehavior>();
         return Parts{{found(L::LT("zephyr.setup.randomFirst.body")), found("/Reel")}, found("/Reel")};
       }},
      {"zephyr.setup.difficulty.title",
       [&] {
         ShowScreen<ZephyrDifficultyPrompt>(1, Flavors{"Base"});
         const auto& difficulty = Shown<ZephyrDifficultyPromptBehavior>();
         return Parts{{frameOf(*difficulty.leaderSlotImages.front())},
                      frameOf(*difficulty.leaderSlotImages.back())};
       }},
      {"zephyr.blitz.backerReveal.title",
       [&] {
         ShowScreen<ZephyrShadowBackerRevealPrompt>(Flavors{"Base"});
         const auto& reveal = Shown<ZephyrShadowBackerRevealPromptBehavior>();
         return Parts{{reveal.description->sceneObject(), reveal.winnerToggles.front()->sceneObject()},
                      reveal.winnerToggles.back()->sceneObject()};
       }},
  };
  for (const auto& [heading, show] : cases) {
    SCOPED_TRACE(heading);
    // Opens the screen, so it has to come before the heading is looked for.
    const Parts parts = show();
    const std::vector<Ref<SceneObject>> titles = drive::FindTargets(L::LT(heading));
    ASSERT_EQ(titles.size(), 1U);
    for (const Ref<SceneObject>& part : parts.underHeading) {
      EXPECT_FLOAT_EQ(area(*part).x, area(*titles.front()).x) << part->Name();
    }
    // The main button ends where the page does.
    EXPECT_LE(area(*parts.widest).Max().x, area(*found("/Continue")).Max().x + 0.5F);
  }
}

TEST_F(Screens, TheRivalsAreNeverTheCaptainsNorThoseWhoCannotBeRivals) {
  using enum ZephyrLeaders;
  Data().GameMode = ZephyrGameMode::Solo;
  Data().playerCount = 1;
  Data().leaders = {Vane};
  Data().rivals = {None, None};
  ShowScreen<ZephyrChooseRivalsPrompt>(1, Flavors{"Base"});
  auto& screen = Shown<ZephyrChooseRivalsPromptBehavior>();
  // Vane is barred here as the player's captain, the other three whoever plays.
  const std::set<ZephyrLeaders> barred{Vane, Pell, Sayuri, Penhallow};
  for (const auto& toggle : screen.leaderToggles) {
    const ZephyrLeaders leader = toggle->GetComponent<ZephyrLeaderSelection>()->Leader();
    EXPECT_EQ(toggle->sceneObject().ActiveSelf(), !barred.contains(leader)) << NameKeyOf(leader);
  }
  for (int draw = 0; draw < 20; ++draw) {
    screen.Event_PickRandom(2);
    // Each draw replaces the pair before it, so the count is still two after the twentieth.
    ASSERT_EQ(screen.Selections().size(), 2U);
    for (const ZephyrLeaders rival : screen.Selections())
      EXPECT_FALSE(barred.contains(rival)) << NameKeyOf(rival);
  }
  EXPECT_TRUE(screen.continueButton->Interactable());
  // Copied before Continue, because the screen gives way to the next one. The comparison after it
  // covers the order of the rivals too.
  const std::vector<ZephyrLeaders> chosen = screen.Selections();
  screen.Event_Continue();
  EXPECT_EQ(Data().rivals, chosen);
  Shown<ZephyrDifficultyPromptBehavior>();
}

// A pair in the rising sea chooses the rival before its own captains.
TEST_F(Screens, TheCaptainsAreNeverTheRivalChosenBeforeThem) {
  using enum ZephyrLeaders;
  Data().ExpansionLevel = ZephyrExpansionLevel::Tidefall;
  Data().GameMode = ZephyrGameMode::TwoPlayer;
  Data().playerCount = Data().minLeaderCount = 2;
  Data().leaders = {None, None};
  Data().rivals = {Dunmore};
  ShowScreen<ZephyrChooseLeaderPrompt>(2, true, Flavors{"Tidefall"});
  auto& screen = Shown<ZephyrChooseLeaderPromptBehavior>();
  // The word template is needed because the parameter is auto: without it the compiler would read
  // the bracket after GetComponent as a less-than sign.
  const Ref<runtime::Toggle> rival = *std::ranges::find_if(screen.leaderToggles, [](const auto& toggle) {
    return toggle->template GetComponent<ZephyrLeaderSelection>()->Leader() == Dunmore;
  });
  // Ticking the box for all leaders brings more captains into the choice, but must not bring back
  // the rival. Buttons and random draws are checked in both states, as either could offer Dunmore.
  for (const bool everyBox : {false, true}) {
    SCOPED_TRACE(everyBox);
    screen.allLeadersToggle->SetIsOn(everyBox);
    EXPECT_FALSE(rival->sceneObject().ActiveSelf());
    for (int draw = 0; draw < 20; ++draw) {
      screen.Event_PickRandom(2);
      EXPECT_EQ(std::ranges::count(screen.Selections(), Dunmore), 0);
    }
  }
}

// Mirren wears a mask as a rival, but not as the player's own captain.
TEST_F(Screens, TheDifficultyShowsMirrenMaskedOnlyAsARival) {
  using enum ZephyrLeaders;
  // Slots count the captain first and then the rivals, so Mirren as the second rival behind one
  // captain is in slot 2.
  const struct {
    std::vector<ZephyrLeaders> leaders;
    std::vector<ZephyrLeaders> rivals;
    size_t slot;
    bool masked;
  } cases[] = {{{Mirren}, {Voss, Quill}, 0, false}, {{Vane}, {Quill, Mirren}, 2, true}};
  for (const auto& [leaders, rivals, slot, masked] : cases) {
    SCOPED_TRACE(masked);
    Data().GameMode = ZephyrGameMode::Solo;
    Data().playerCount = 1;
    Data().leaders = leaders;
    Data().rivals = rivals;
    ShowScreen<ZephyrDifficultyPrompt>(1, Flavors{"Base"});
    auto& screen = Shown<ZephyrDifficultyPromptBehavior>();
    EXPECT_EQ(screen.leaderSlotImages.at(slot)->GetSprite(),
              runtime::Resources::LoadSprite(PortraitOf(Mirren, masked)));
    // Guards the check before it: if both portraits led to the same picture, that one would pass
    // whether or not the mask was right.
    EXPECT_NE(screen.leaderSlotImages.at(slot)->GetSprite(),
              runtime::Resources::LoadSprite(PortraitOf(Mirren, !masked)));
    screen.Prompt()->Dismiss();
    ASSERT_TRUE(RunUntil([] { return !FindComponentOfType<ZephyrDifficultyPromptBehavior>(); }));
  }
}

// The game stands in round 2 and the results are stored for round 3, which the scout screen moves
// on to. Two captains with different choices give two results, each with a screen of its own.
TEST_F(Screens, TheResultsDueInARoundComeOneByOneBeforeItsNews) {
  Data().Schedule().GenerateSchedule(3, false);
  Data().currentRound = 2;
  const EventDefinition& event = SchedulePools::Get().events.front();
  std::vector<std::string> titles;
  for (int player = 0; player < 2; ++player) {
    const EventChoice& choice = event.secretChoices.at(player);
    titles.push_back(L::LT(choice.completionTitle));
    Data().Schedule().AddEventCompletion({.name = event.name,
                                          .subtitle = choice.completionTitle,
                                          .round = 3,
                                          .player = player,
                                          .missionId = choice.choiceID});
  }
  ShowScreen<ZephyrScoutPrompt>(Flavors{"Base"});
  WaitFor("Round 3");
  RunSeconds(0.5);
  ClickOn("Read the news");
  for (const std::string& title : titles) {
    WaitFor(title);
    EXPECT_TRUE(Shows(L::LT(event.name)));
    RunSeconds(0.5);
    ClickOn("Continue");
    // The old title has to go before the next is awaited, so one press of Continue cannot serve
    // for two results.
    WaitUntilGone(title);
  }
  // The round's own news, here its first mission, comes after the last result.
  WaitFor(L::LT(Data().Schedule().GetMissionDefinition(3, 0)->name));
  // Back steps through the results again, the last first.
  RunSeconds(0.5);
  ClickOn("/Back");
  WaitFor(titles.back());
}

TEST_F(Screens, ARoundsMissionsComeOneScreenEachAndBackShowsTheFirstAgain) {
  ZephyrModel model;
  model.schedule.missions = {1, 2};
  // Both missions fall in round 2, so they are found there at indexes 0 and 1.
  model.schedule.missionRounds = {2, 2};
  Data().Schedule().LoadSchedule(model);
  Data().currentRound = 2;
  const ScheduleController& schedule = Data().Schedule();
  // The second mission is dereferenced just below, so the test stops here if the schedule has
  // none.
  ASSERT_TRUE(schedule.GetMissionDefinition(2, 1));
  const std::string first = L::LT(schedule.GetMissionDefinition(2, 0)->name);
  const std::string second = L::LT(schedule.GetMissionDefinition(2, 1)->name);
  ShowScreen<ZephyrMissionAnnouncementPrompt>(0, Flavors{"Base"});
  // Each step names the page expected and the button that leaves it. The path runs first, second,
  // back to first, second again, and then on to the subcommittees.
  const struct {
    const std::string& shown;
    const char* press;
  } steps[] = {{first, "Continue"}, {second, "/Back"}, {first, "Continue"}, {second, "Continue"}};
  for (const auto& [shown, press] : steps) {
    WaitFor(shown);
    RunSeconds(0.5);
    ClickOn(press);
  }
  WaitFor("Join a subcommittee");
}

// Three reminders in turn: the market's, which has text and picture, another with text alone, and
// an empty one, for which neither appears.
TEST_F(Screens, AnEventsReminderStandsOnOneSelectionWithItsPictureOnlyForTheMarket) {
  Data().Schedule().GenerateSchedule(3, false);
  Data().currentRound = 5;
  bool first = true;
  for (const std::string reminder :
       {"zephyr.event.reminder.marketopening", "zephyr.event.factionselectOneRound", ""}) {
    Data().activeReminder = reminder;
    if (first) {
      ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(3, true, false, Flavors{"Base"});
    } else {
      // From the second pass on the screen is opened from the scout screen, to which Continue led
      // at the end of the pass before.
      Shown<ZephyrScoutPromptBehavior>().Event_ShowSubcommittees();
    }
    first = false;
    auto& screen = Shown<ZephyrSubcommitteeAnnouncementPromptBehavior>();
    EXPECT_EQ(screen.reminderObject->ActiveInHierarchy(), !reminder.empty()) << reminder;
    // ActiveInHierarchy takes the parents into account, so a picture switched on inside a hidden
    // reminder counts as hidden.
    EXPECT_EQ(screen.reminderImage->ActiveInHierarchy(), reminder == screen.marketOpeningReminderKey)
        << reminder;
    if (!reminder.empty()) EXPECT_EQ(screen.reminderText->Text(), L::LT(reminder));
    ClickOn("Continue");
    ASSERT_TRUE(
        RunUntil([] { return !FindComponentOfType<ZephyrSubcommitteeAnnouncementPromptBehavior>(); }));
    // Leaving the screen uses the reminder up, so it does not stand again at the next selection,
    // and each pass has to set its own.
    EXPECT_TRUE(Data().activeReminder.empty()) << reminder;
  }
}

}  // namespace

#include "companions/zephyr/setup/flow.h"

#include "companions/zephyr/blitz/blitz.h"
#include "companions/zephyr/rounds/auction.h"
#include "companions/zephyr/screens/slot_reel.h"
#include "companions/zephyr/setup/avatars.h"
#include "companions/zephyr/setup/frontend.h"
#include "companions/zephyr/setup/wizard.h"
#include "runtime/assets/resources.h"
#include "runtime/scene/component_lookup.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"
#include "storage/settings/prefs.h"
#include "support/local_services.h"
#include "theme/parts/graphics.h"
#include "zephyr/table_test.h"

// The companion as the table meets it: from its first screen, with the screens doing the work.
namespace {

using namespace zephyr;
using runtime::FindComponentOfType;
using runtime::FindComponentsOfType;

bool Paints(const theme::PictureView& picture, const std::string& path) {
  return picture.GetSprite() && picture.GetSprite()->Name() == runtime::Resources::LoadSprite(path)->Name();
}

class Companion : public CompanionTest {
 protected:
  Companion() { Enter(); }

  static ZephyrDataController& Data() { return Finder::Find<ZephyrDataController>(); }
  static ZephyrScreenController& Screen() { return Finder::Find<ZephyrScreenController>(); }
  static MorrowDeck& Deck() { return Finder::Find<MorrowDeck>(); }
  static std::filesystem::path SaveFile() { return DataFile("savedgames/zephyr.json"); }
  static runtime::JsonValue Saved() { return runtime::ParseJson(runtime::ReadFile(SaveFile())); }

  void Enter() {
    Open(kSceneName, BuildScene);
    WaitFor("Which Reach do you fly?");
  }

  /// From the first screen to the landing, whichever boxes the screens open with.
  void ChooseBoxes(std::initializer_list<const char*> boxes) {
    const auto choose = [this, boxes](const runtime::Toggle& toggle, std::string_view box) {
      const bool wanted = std::ranges::any_of(boxes, [box](const char* chosen) { return box == chosen; });
      if (toggle.IsOn() != wanted) ClickOn(box);
    };
    const auto& baseGames = *FindComponentOfType<ZephyrBaseGameChoicePromptBehaviour>();
    choose(*baseGames.baseGameToggle, "Zephyr");
    choose(*baseGames.tidefallToggle, "Tidefall");
    ClickOn("Continue");
    WaitFor("Any expansions?");
    const auto& expansions = *FindComponentOfType<ZephyrExpansionChoicePromptBehavior>();
    choose(*expansions.gearworksToggle, "Gearworks");
    choose(*expansions.evergreenToggle, "Evergreen");
    ClickOn("Continue");
    WaitFor("Two captains");
  }

  void ChooseLeaders(std::initializer_list<ZephyrLeaders> leaders) {
    WaitFor("Choose your captains");
    for (const ZephyrLeaders leader : leaders)
      ClickOn(L::LT(NameKeyOf(leader)));
    ClickOn("Continue");
  }

  /// The screen that a prompt replaces holds the keys and the pointer until it has faded out.
  template <class Screen>
  void WaitUntilClosed() {
    ASSERT_TRUE(RunUntil([] { return FindComponentsOfType<Screen>().empty(); }));
  }

  static int SavedRound() { return Saved().at("currentRound").get<int>(); }

  /// The name of what the keys and the pad would press, or nothing.
  static std::string Selected() {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    return object ? object->Name() : "";
  }

  /// A press of the pad, and time for what it opens to take the pad.
  void Pad(KeyCode key, std::string_view next = {}) {
    Press(key);
    if (!next.empty()) WaitFor(next);
    RunSeconds(0.5);
  }

  void PlayEvent(int round) {
    const EventDefinition& event = *Data().Schedule().GetEventDefinition(round, 0);
    WaitFor(L::LT(event.name));
    ClickOn("Continue");
    if (event.secretChoices.empty()) return;
    for (int player = 0; player < Data().playerCount; ++player) {
      const EventChoice& choice = event.secretChoices[player % event.secretChoices.size()];
      ClickOn("/Option" + std::to_string(choice.choiceID));
      ClickOn("Continue");
      if (!choice.subChoices.empty()) {
        ClickOn("/Guild0");
        ClickOn("Continue");
      }
    }
  }

  void PlayAuction(const AuctionDefinition& auction) {
    WaitFor(L::LT(auction.name));
    ClickOn("Continue");
    if (!auction.secretAuction) return;
    for (int player = 0; player < Data().playerCount; ++player) {
      ClickOn(L::LT(NameKeyOf(Data().leaders[player])));
      for (int raise = 0; raise < player; ++raise)
        ClickOn("/Raise");
      ClickOn("Continue");
    }
    ClickOn("Continue");
    ClickOn("Continue");
  }

  /// From the first screen: a game of three on the first box, played to the screen of its second round.
  void PlayTheFirstRoundOfThree() {
    ChooseBoxes({"Zephyr"});
    PlayTheFirstRoundOfThreeFromTheLanding();
  }

  void PlayTheFirstRoundOfThreeFromTheLanding() {
    ClickOn("TRIAD");
    ClickOn("Without COFFER");
    ChooseLeaders({ZephyrLeaders::Vane, ZephyrLeaders::Okoro, ZephyrLeaders::Brannock});
    WaitFor("Round 1");
    PlayRound(1);
    WaitFor("Round 2");
  }

  /// From the round screen's news to the next round screen.
  void PlayRound(int round) {
    ScheduleController& schedule = Data().Schedule();
    ClickOn("Read the news");
    for (int result = 0; schedule.HasEventCompletion(round, result); ++result) {
      WaitFor(L::LT(schedule.GetEventCompletion(round, result)->subtitle));
      ClickOn("Continue");
    }
    if (round == 1) {
      WaitFor("The Concord's subcommittees");
      ClickOn("Continue");
    } else if (round <= 3) {
      for (int mission = 0; schedule.GetMissionDefinition(round, mission); ++mission) {
        WaitFor(L::LT(schedule.GetMissionDefinition(round, mission)->name));
        ClickOn("Continue");
      }
    } else if (round <= 7) {
      if (round == schedule.MidAuctionRound()) PlayAuction(*schedule.MidAuction());
      PlayEvent(round);
    } else if (round == schedule.LateAuctionRound()) {
      PlayAuction(*schedule.LateAuction());
    } else {
      WaitFor(L::LT(schedule.Sale()->name));
      ClickOn("Continue");
    }
    WaitFor("Join a subcommittee");
    ClickOn("Continue");
  }
};

TEST_F(Companion, ASoloGameIsSavedAtEachDrawAndResumedOnlyWithItsBoxes) {
  ChooseBoxes({"Zephyr"});
  ClickOn("Solo");
  ChooseLeaders({ZephyrLeaders::Hesper});
  WaitFor("Choose the rivals");
  ClickOn("Doctor Voss");
  ClickOn("Jessamy Quill");
  ClickOn("Continue");
  WaitFor("How fierce are your rivals?");
  ClickOn("Continue");
  WaitFor("The bladewardens");
  ClickOn("Next");
  WaitFor("Before you begin");
  ClickOn("Begin");
  WaitFor("Bottom/Draw");
  ASSERT_TRUE(RunUntil([] { return Screen().readyForAction; }));
  ClickOn("Draw");
  ASSERT_TRUE(RunUntil([] { return Screen().readyForAction && Deck().PresentingCard(); }));

  const int faceUp = Deck().ExtraCardToSave()->cardId;
  EXPECT_EQ(Saved().at("expansionLevel"), 1);
  EXPECT_EQ(Saved().at("playerCount"), 1);
  EXPECT_EQ(Saved().at("deck").back(), faceUp);

  Enter();
  ChooseBoxes({"Zephyr"});
  ClickOn("Resume the game");
  ASSERT_TRUE(RunUntil([] { return Deck().Initialized() && Screen().readyForAction; }));
  EXPECT_EQ(Deck().Deck().back()->cardId, faceUp);

  Enter();
  ChooseBoxes({"Zephyr", "Gearworks"});
  EXPECT_FALSE(Shows("Resume the game"));
}

TEST_F(Companion, ASavedGameIsReplacedByAGameOnOtherBoxesOnlyWhenThePlayerAgrees) {
  ChooseBoxes({"Tidefall", "Evergreen"});
  ClickOn("TRIAD");
  ClickOn("Without COFFER");
  ChooseLeaders({ZephyrLeaders::Corrigan, ZephyrLeaders::Mirren, ZephyrLeaders::Skua});
  WaitFor("Round 1");
  const std::string saved = runtime::ReadFile(SaveFile());

  // Reopened on the same boxes, the game can be resumed.
  Enter();
  ChooseBoxes({"Tidefall", "Evergreen"});
  WaitFor("Resume the game");

  Enter();
  ChooseBoxes({"Zephyr"});
  EXPECT_FALSE(Shows("Resume the game"));
  ClickOn("Solo");
  WaitFor("Replace the saved game?");
  ClickOn("Keep it");
  WaitUntilGone("Replace the saved game?");
  EXPECT_TRUE(Shows("Two captains"));
  EXPECT_FALSE(Shows("Choose your captains"));
  EXPECT_EQ(runtime::ReadFile(SaveFile()), saved);

  ClickOn("Solo");
  ClickOn("New game");
  WaitFor("Choose your captains");
}

TEST_F(Companion, StepsBackFromASetUpStillOfferTheSavedGame) {
  ChooseBoxes({"Tidefall"});
  ClickOn("TRIAD");
  ClickOn("Without COFFER");
  ChooseLeaders({ZephyrLeaders::Corrigan, ZephyrLeaders::Mirren, ZephyrLeaders::Skua});
  WaitFor("Round 1");

  Enter();
  ChooseBoxes({"Tidefall"});
  // Each game's first step, from which Back returns to the landing.
  const std::pair<const char*, const char*> firstSteps[] = {
      {"Solo", "Choose your captains"},
      {"Two captains", "Choose the rival"},
      {"TRIAD", "Before you begin"},
  };
  for (const auto& [game, step] : firstSteps) {
    SCOPED_TRACE(game);
    WaitFor("Resume the game");
    ClickOn(game);
    WaitFor(step);
    ClickOn("/Back");
    WaitUntilGone(step);
  }
  ClickOn("Resume the game");
  WaitFor("Join a subcommittee");
}

TEST_F(Companion, AGameOfThreeRunsTenRoundsAndEndsWithoutItsFile) {
  ChooseBoxes({"Zephyr"});
  ClickOn("TRIAD");
  ClickOn("Without COFFER");
  ChooseLeaders({ZephyrLeaders::Vane, ZephyrLeaders::Okoro, ZephyrLeaders::Brannock});
  for (int round = 1; round < 10; ++round) {
    WaitFor("Round " + std::to_string(round));
    EXPECT_EQ(SavedRound(), round - 1);
    if (round == 2) {
      // Back to the round screen, which must not save the round that it has begun already.
      ClickOn("Read the news");
      WaitFor(L::LT(Data().Schedule().GetMissionDefinition(2, 0)->name));
      ClickOn("/Back");
      WaitFor("Round 2");
      RunFrames(2);
      EXPECT_EQ(SavedRound(), 1);
    }
    if (round == 1) {
      ClickOn("Read the news");
      WaitFor("The Concord's subcommittees");
      ClickOn("Continue");
      WaitFor("Join a subcommittee");
      ClickOn("/Back");
      WaitFor("The Concord's subcommittees");
      ClickOn("Continue");
      WaitFor("Join a subcommittee");
      ClickOn("Continue");
      continue;
    }
    if (round == 5) {
      // Before the last round, ending is a danger beside reading the news, which is the main button.
      EXPECT_TRUE(Shows("/GameOver"));
      EXPECT_TRUE(Shows("/Continue"));
      EXPECT_FALSE(Shows("/LastRoundGameOver"));
      // The scout's news stands right under the round, with no empty line for the last round's instructions.
      EXPECT_FALSE(Shows("/Instructions"));
    }
    PlayRound(round);
  }
  WaitFor("Round 10");
  RunSeconds(1);
  // The scout has no news left: ending the game is the main button, and no danger.
  EXPECT_FALSE(Shows("/GameOver"));
  EXPECT_FALSE(Shows("/Continue"));
  EXPECT_TRUE(Shows("/LastRoundContinue"));
  EXPECT_FALSE(Shows("Read the news")) << "the last round has no news to read";
  EXPECT_TRUE(Shows(L::LT("zephyr.missions.description.nomoremissions")));
  ClickOn("/LastRoundGameOver");
  WaitFor("Two captains");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(Companion, EndingAGameEarlyAsksFirstAndThenGivesItUp) {
  PlayTheFirstRoundOfThree();
  const std::string saved = runtime::ReadFile(SaveFile());

  ClickOn("/GameOver");
  ClickOn("No");
  WaitUntilGone("Give up this game?");
  EXPECT_TRUE(Shows("Round 2"));
  EXPECT_EQ(runtime::ReadFile(SaveFile()), saved);
  EXPECT_EQ(Data().currentRound, 2);

  ClickOn("/GameOver");
  ClickOn("Yes");
  WaitFor("Two captains");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(Data().currentRound, 0);
  EXPECT_TRUE(Data().Schedule().GetSubcommitteeDefinitions().empty());
  EXPECT_FALSE(Shows("Resume the game"));
}

// A save that the disk will not let go of, as where a folder stands in its place, is logged, and giving the
// game up still leads back to the landing.
TEST_F(Companion, AGameWhoseFileCannotBeDeletedIsGivenUpAllTheSame) {
  PlayTheFirstRoundOfThree();
  std::filesystem::remove(SaveFile());
  std::filesystem::create_directories(SaveFile() / "kept");

  ClickOn("/GameOver");
  ClickOn("Yes");
  WaitFor("Two captains");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(std::filesystem::exists(SaveFile() / "kept"));
}

// A file that the disk will not remove stays as it was saved, and the landing no longer offers the game
// that the player gave up.
TEST_F(Companion, AGameGivenUpWhoseFileStaysIsNotOfferedAgain) {
  PlayTheFirstRoundOfThree();
  const std::string saved = runtime::ReadFile(SaveFile());
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  runtime::FailFileOperation(runtime::FileOperation::Remove, std::errc::read_only_file_system);

  ClickOn("/GameOver");
  ClickOn("Yes");
  WaitFor("Two captains");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(runtime::ReadFile(SaveFile()), saved);
  EXPECT_FALSE(Shows("Resume the game"));
  EXPECT_EQ(Data().currentRound, 0);
}

// A game that has come to its end is over even where the disk keeps its file: the landing does not offer to
// resume it, whether the round screen or the last selection ended it.
TEST_F(Companion, AFinishedGameWhoseFileStaysIsNotOfferedAgain) {
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  ChooseBoxes({"Zephyr"});
  for (const bool fromTheSelection : {false, true}) {
    SCOPED_TRACE(fromTheSelection ? "the selection" : "the round screen");
    PlayTheFirstRoundOfThreeFromTheLanding();
    // So that the next round screen is the last.
    Data().currentRound = 9;
    ClickOn("/Subcommittees");
    WaitFor("Join a subcommittee");
    ClickOn("Continue");
    WaitFor("Round 10");
    if (fromTheSelection) ClickOn("/LastRoundContinue");
    runtime::FailFileOperation(runtime::FileOperation::Remove, std::errc::read_only_file_system);

    ClickOn(fromTheSelection ? "End the game" : "/LastRoundGameOver");
    WaitFor("Two captains");
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(Shows("Resume the game"));
    runtime::InjectFileFaults(nullptr);
  }
}

TEST_F(Companion, InBlitzALoneCorrectBackerTakesBothBonuses) {
  ChooseBoxes({"Zephyr"});
  ClickOn("Blitz");
  ClickOn("Without COFFER");
  ChooseLeaders({ZephyrLeaders::Vane, ZephyrLeaders::Okoro, ZephyrLeaders::Brannock});
  for (int step = 0; step < 4; ++step)
    ClickOn("Next");

  WaitFor("Schemes");
  ClickOn("Continue");
  const std::vector<std::string> names{"Odile Vane", "Ife Okoro", "Tam Brannock"};
  const std::vector<std::string> guilds{"Lamplighters", "Cloudherds", "Stormwrights", "Salvagers"};
  for (int player = 0; player < 3; ++player) {
    ClickOn(names[player]);
    ClickOn(guilds[player]);
    ClickOn("Continue");
    ClickOn(guilds[player + 1]);
    ClickOn("Continue");
  }
  ClickOn("Continue");

  WaitFor("Shadow backers");
  ClickOn("Continue");
  for (int player = 0; player < 3; ++player) {
    ClickOn(names[player]);
    // Everybody backs the next captain, so only the first backs the second, who wins.
    ClickOn(names[(player + 1) % 3]);
    ClickOn("Continue");
  }
  ClickOn("Continue");
  EXPECT_EQ(Data().blitz.GetFirstSchemeChoice(2), 2);
  EXPECT_EQ(Data().blitz.GetSecondSchemeChoice(2), 3);
  EXPECT_EQ(Data().blitz.GetShadowBackerChoice(2), 0);

  ClickOn("End the game");
  ClickOn(names[1]);
  ClickOn("Continue");
  WaitFor("One captain alone backed the winner, and takes both bonuses.");
  const auto texts = Texts();
  EXPECT_EQ(std::ranges::count(texts, "+2 renown"), 1);
  EXPECT_EQ(std::ranges::count(texts, "+2 more"), 1);
  // The other two backed another captain, and the screen says so.
  EXPECT_EQ(std::ranges::count(texts, "No bonus"), 2);
  // Every captain shows whom they backed, and the places are not faded as switched off.
  EXPECT_EQ(std::ranges::count(texts, "Backed"), 3);
  for (const auto& toggle : FindComponentOfType<ZephyrShadowBackerRevealPromptBehavior>()->winnerToggles) {
    EXPECT_EQ(toggle->GetComponent<runtime::CanvasGroup>()->Alpha(), 1);
  }
  ClickOn("End the game");
  WaitFor("Two captains");
}

TEST_F(Companion, EveryChoiceOfBoxesReachesTheTable) {
  using enum ZephyrExpansionLevel;
  for (const ZephyrExpansionLevel level : kPlayableLevels) {
    SCOPED_TRACE(ToString(level));
    // Each game would otherwise be asked whether it may replace the one before.
    std::filesystem::remove(SaveFile());
    Enter();
    ChooseBoxes({HasFlag(level, Base) ? "Zephyr" : "", HasFlag(level, Tidefall) ? "Tidefall" : "",
                 HasFlag(level, Gearworks) ? "Gearworks" : "", HasFlag(level, Evergreen) ? "Evergreen" : ""});
    ClickOn("Solo");
    WaitFor("Choose your captains");
    ClickOn("Pick at random");
    ClickOn("Continue");
    WaitFor("Choose the rivals");
    ClickOn("Pick at random");
    ClickOn("Continue");
    WaitFor("How fierce are your rivals?");
    ClickOn("Mercenary");
    ClickOn("Continue");
    WaitFor("The bladewardens");
    if (HasFlag(level, Tidefall)) {
      ClickOn("Begin");
    } else {
      ClickOn("Next");
      ClickOn("Begin");
    }
    WaitFor("Bottom/Draw");
    EXPECT_EQ(Data().ExpansionLevel, level);
    EXPECT_FALSE(Deck().Deck().empty());
  }
}

TEST_F(Companion, ARivalWhoSkipsTheGuildsIsSetUpStreamlinedAlsoOnTheWayBack) {
  const std::string streamlined = "Streamlined rival.";
  ChooseBoxes({"Tidefall"});
  ClickOn("Two captains");
  WaitFor("Choose the rival");
  // The House flies one rival against a pair, so there is one place to fill.
  EXPECT_EQ(FindComponentOfType<ZephyrChooseRivalsPromptBehavior>()->rivalNameFields.size(), 1U);
  ClickOn("Jessamy Quill");
  ClickOn("Continue");
  WaitFor("Your rival");
  EXPECT_TRUE(Shows(streamlined));
  ClickOn("Continue");
  WaitFor("Before you begin");
  ClickOn("/Back");
  WaitFor("Your rival");
  EXPECT_TRUE(Shows(streamlined));

  ClickOn("/Back");
  WaitFor("Choose the rival");
  ClickOn("Doctor Voss");
  ClickOn("Continue");
  WaitFor("Your rival");
  EXPECT_FALSE(Shows(streamlined));
}

TEST_F(Companion, COFFERsAuditorCanBeChosenWhateverTheBoxes) {
  const std::string auditor = L::LT(NameKeyOf(ZephyrLeaders::Penhallow));
  for (const char* base : {"Zephyr", "Tidefall"}) {
    SCOPED_TRACE(base);
    Enter();
    ChooseBoxes({base});
    ClickOn("Solo");
    WaitFor("Choose your captains");
    EXPECT_FALSE(Shows(auditor));
    ClickOn("COFFER's auditor");
    ClickOn(auditor);
    ClickOn("Continue");
    WaitFor("Choose the rivals");
    EXPECT_EQ(Data().leaders, std::vector{ZephyrLeaders::Penhallow});
  }
  Enter();
  ChooseBoxes({"Zephyr"});
  ClickOn("TRIAD");
  ClickOn("Play with COFFER");
  WaitFor("Choose your captains");
  EXPECT_TRUE(Shows(auditor));
}

// The choice of captains says how many to choose: one in a game alone, one for each player at the table.
TEST_F(Companion, TheChoiceOfCaptainsSaysHowManyToChoose) {
  const struct {
    const char* game;
    const char* table;
    const char* asked;
  } cases[] = {{"Solo", "", "Choose the captain whose board you play."},
               {"Two captains", "Draw the first captain", "Choose one captain for each of you"},
               {"TRIAD", "Without COFFER", "Choose one captain for each of you"}};
  for (const auto& [game, table, asked] : cases) {
    SCOPED_TRACE(game);
    Enter();
    ChooseBoxes({"Zephyr"});
    ClickOn(game);
    if (*table) ClickOn(table);
    WaitFor("Choose your captains");
    EXPECT_TRUE(Shows(asked));
  }
}

TEST_F(Companion, TheKeysBeginOnTheLandingsFirstGame) {
  Screen().GotoGameLanding(false);
  WaitFor("Two captains");
  RunSeconds(0.5);
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "zephyr.landing.solo");
}

TEST_F(Companion, APadWalksForwardThroughANewGamesSetUp) {
  RunSeconds(0.5);
  // The first press shows where the pad is: until a base game is chosen, on the first of them, not on the
  // way back to the shelf.
  Pad(KeyCode::PadSouth);
  EXPECT_EQ(Selected(), "Base");
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadRight);
  Pad(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Continue");
  Pad(KeyCode::PadSouth, "Any expansions?");
  EXPECT_EQ(Selected(), "Continue");
  Pad(KeyCode::PadSouth, "Two captains");
  EXPECT_EQ(Selected(), "zephyr.landing.solo");
  Pad(KeyCode::PadSouth, "Choose your captains");
  EXPECT_EQ(Selected(), "Vane");
  Pad(KeyCode::PadSouth);
  for (int step = 0; step < 4; ++step)
    Pad(KeyCode::PadRight);
  Pad(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Continue");
  Pad(KeyCode::PadSouth, "Choose the rivals");
  EXPECT_EQ(Data().leaders, std::vector{ZephyrLeaders::Vane});
  EXPECT_THAT(Selected(), testing::AllOf(testing::Ne(""), testing::Ne("Back"), testing::Ne("Continue")));
  ClickOn("Pick at random");
  ClickOn("Continue");
  WaitFor("How fierce are your rivals?");
  RunSeconds(0.5);
  Pad(KeyCode::PadSouth);
  EXPECT_EQ(Selected(), "Continue");
  Pad(KeyCode::PadSouth, "The bladewardens");
  EXPECT_EQ(Selected(), "Next");
  Pad(KeyCode::PadSouth, "Before you begin");
  EXPECT_EQ(Selected(), "Begin");
  Pad(KeyCode::PadSouth, "Bottom/Draw");
}

TEST_F(Companion, DownFromTheLastRowOfTilesLeadsToContinue) {
  RunSeconds(0.5);
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Continue");
  Pad(KeyCode::PadSouth, "Any expansions?");
  Pad(KeyCode::PadSouth, "Two captains");
  Pad(KeyCode::PadSouth, "Choose your captains");
  // Down the middle of the grid, far to the left of Continue.
  Pad(KeyCode::PadRight);
  Pad(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Marrowby");
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Continue");
}

TEST_F(Companion, AChosenCaptainIsTickedAndTheRingTicksNothing) {
  const auto tickOn = [](std::string_view tile) {
    for (const Ref<runtime::Image>& image : FindComponentsOfType<runtime::Image>()) {
      if (image->sceneObject().Path().ends_with(std::string(tile) + "/Chosen")) return image->GetColor().a;
    }
    throw std::runtime_error("No tick on " + std::string(tile));
  };
  ChooseBoxes({"Zephyr"});
  ClickOn("Solo");
  WaitFor("Choose your captains");
  RunSeconds(0.5);
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadRight);
  Pad(KeyCode::PadSouth);
  Pad(KeyCode::PadLeft);
  ASSERT_EQ(Selected(), "Vane");
  EXPECT_EQ(tickOn("Vane"), 0);
  EXPECT_EQ(tickOn("Okoro"), 1);
}

TEST_F(Companion, TheFirstScreenLeadsBackToTheShelf) {
  // By name, as every companion's first screen does.
  ClickOn("Game Lodge");
  ASSERT_TRUE(RunUntil(IsOnShelf));
}

TEST_F(Companion, EveryStartCountsTowardsTheInvitationToTheHub) {
  auto& starts = LodgePrefs().ZephyrStartsUntilLodgeUpsell;
  auto& remaining = LodgePrefs().ZephyrLodgeUpsellRemaining;
  // As the scene comes, every start is due one, and the counts stay as they were.
  EXPECT_TRUE(Screen().UpsellToLodge);
  EXPECT_EQ(starts.Get(), 1);
  EXPECT_EQ(remaining.Get(), -1);

  // One in every three starts, and two starts at most counted: the second drops the last of them.
  struct Start {
    bool invited;
    int startsLeft;
    int remainingLeft;
  };
  for (const Start& expected : {Start{true, 3, 1}, Start{false, 2, 0}, Start{false, 2, 0}}) {
    Open("Zephyr with one invitation", [](SceneObject& scene) {
      BuildScene(scene);
      Screen().lodgeUpsellLimit = 2;
      Screen().lodgeUpsellResetStarts = 3;
    });
    EXPECT_EQ(Screen().UpsellToLodge, expected.invited);
    EXPECT_EQ(starts.Get(), expected.startsLeft);
    EXPECT_EQ(remaining.Get(), expected.remainingLeft);
  }
}

TEST_F(Companion, TheLandingLeadsToTheHubsPageWhileTheSwitchboardAllowsIt) {
  const LocalServices services;
  LodgePrefs().SwitchboardURL.SetWithoutSave(services.Url("/switchboard/"));
  Prefs().Environment.SetWithoutSave("qa");
  const auto webButton = [] { return FindComponentOfType<ZephyrLandingBehavior>()->LDGButton; };
  // Opens the landing afresh and waits until the switchboard has answered.
  const auto landWith = [&](const char* reply) {
    services.Publish("content/switchboard/qa/ldg.json", reply);
    services.ForgetRequests();
    Enter();
    ChooseBoxes({"Zephyr"});
    ASSERT_TRUE(RunUntil([&] { return !services.Requests("/switchboard/qa/ldg.json").empty(); }));
    RunSeconds(0.5);
  };

  landWith(R"({"enabled": true})");
  EXPECT_TRUE(webButton()->ActiveSelf());
  EXPECT_TRUE(LodgePrefs().LDGButtonVisible.Get());
  ClickOn("/LodgeWeb");
  // Only the exact name leads to the page for testers.
  Prefs().Environment.SetWithoutSave("QA");
  ClickOn("/LodgeWeb");
  EXPECT_THAT(device->openedUrls, testing::ElementsAre(testing::Not(testing::EndsWith("/qa/index.html")),
                                                       testing::EndsWith("/companions/qa/index.html")));

  // An answer without the switch leaves the button as it was last told.
  landWith(R"({"open": false})");
  EXPECT_TRUE(webButton()->ActiveSelf());
  landWith(R"({"enabled": false})");
  EXPECT_FALSE(webButton()->ActiveSelf());
  EXPECT_FALSE(LodgePrefs().LDGButtonVisible.Get());
}

TEST_F(Companion, TheLandingAndTheExpansionsShowTheReachOfTheChosenBoxes) {
  using enum ZephyrExpansionLevel;
  struct Case {
    ZephyrExpansionLevel level;
    const char* landing;
    const char* gearworks;
  };
  const Case cases[] = {
      {Base, "Base", "BaseGearworks"},
      {Base | Evergreen, "BaseEvergreen", "BaseGearworks"},
      {Base | Gearworks | Evergreen, "BaseGearworksEvergreen", "BaseGearworks"},
      {Tidefall | Gearworks, "TidefallGearworks", "TidefallGearworks"},
      {Tidefall | Evergreen, "TidefallEvergreen", "TidefallGearworks"},
      {Base | Tidefall, "BaseTidefall", "BaseTidefallGearworks"},
      {Base | Tidefall | Gearworks, "BaseTidefallGearworks", "BaseTidefallGearworks"},
      {Base | Tidefall | Gearworks | Evergreen, "BaseTidefallGearworksEvergreen", "BaseTidefallGearworks"},
  };
  const auto pictureOf = [](const char* screenPath) -> const theme::PictureView& {
    for (const Ref<ZephyrExpansionImageRenderer>& renderer :
         FindComponentsOfType<ZephyrExpansionImageRenderer>()) {
      if (renderer->sceneObject().Path().find(screenPath) != std::string::npos) return *renderer->image;
    }
    throw std::runtime_error(std::string("No picture of the Reach on ") + screenPath);
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(ToString(test.level));
    // Afresh each time, so that no screen of the case before is still closing.
    Enter();
    Data().ExpansionLevel = test.level;
    Screen().GotoExpansionChoice();
    WaitFor("Any expansions?");
    RunFrames(1);
    EXPECT_TRUE(Paints(pictureOf("Gearworks"), std::string("art/zephyr/reach/") + test.gearworks));
    Screen().GotoGameLanding(false);
    WaitFor("Two captains");
    RunFrames(1);
    EXPECT_TRUE(Paints(pictureOf("Landing"), std::string("art/zephyr/reach/") + test.landing));
  }
}

TEST_F(Companion, TheReelStopsOnTheDrawnCaptainAndAPressStopsItAtOnce) {
  using enum ZephyrLeaders;
  const auto spinningReel = [] {
    const auto reel = FindComponentOfType<ZephyrSlotReel>();
    EXPECT_TRUE(reel->Spinning());
    return reel;
  };
  ChooseBoxes({"Zephyr"});
  ClickOn("Two captains");
  ClickOn("Draw the first captain");
  ChooseLeaders({Hesper, Vane});
  WaitUntilClosed<ZephyrChooseLeaderPromptBehavior>();
  spinningReel();
  Press(KeyCode::Escape);
  WaitFor("Choose your captains");
  WaitUntilClosed<ZephyrRandomFirstPlayerPromptBehavior>();

  ClickOn("Continue");
  WaitUntilClosed<ZephyrChooseLeaderPromptBehavior>();
  const auto reel = spinningReel();
  const auto screen = FindComponentOfType<ZephyrRandomFirstPlayerPromptBehavior>();
  EXPECT_EQ(reel->reveal->Alpha(), 0);
  const float start = reel->cells[reel->restingCell]->AnchoredPosition().x;
  RunFrames(2);
  EXPECT_NE(reel->cells[reel->restingCell]->AnchoredPosition().x, start);
  ASSERT_TRUE(RunUntil([&] { return !reel->Spinning() && reel->reveal->Alpha() == 1; }));

  // The cell in the middle of the window holds the portrait of the captain whose name is shown.
  const float middle = runtime::RectTransform::Of(reel->sceneObject())->ScreenRect().Center().x;
  const auto offMiddle = [middle](const Ref<runtime::RectTransform>& cell) {
    return std::abs(cell->ScreenRect().Center().x - middle);
  };
  const Ref<runtime::RectTransform> inMiddle = std::ranges::min(reel->cells, {}, offMiddle);
  EXPECT_LT(offMiddle(inMiddle), 1);
  EXPECT_EQ(screen->selectedImage->transform().ParentTransform(), &*inMiddle);
  const std::vector<ZephyrLeaders> captains{Hesper, Vane};
  const auto drawn = std::ranges::find(captains, screen->chosenLeaderName->Text(),
                                       [](ZephyrLeaders leader) { return L::LT(NameKeyOf(leader)); });
  ASSERT_NE(drawn, captains.end());
  EXPECT_TRUE(Paints(*screen->selectedImage, PortraitOf(*drawn)));

  ClickOn("Continue");
  WaitFor("Set up House Morrow");
  ClickOn("/Back");
  WaitUntilClosed<ZephyrMorrowSetupPromptBehavior>();
  // Continue while the reel turns stops it and names the captain; only the next press goes on.
  const auto again = spinningReel();
  const auto named = FindComponentOfType<ZephyrRandomFirstPlayerPromptBehavior>();
  ClickOn("Continue");
  RunFrames(2);
  EXPECT_FALSE(again->Spinning());
  EXPECT_EQ(again->reveal->Alpha(), 1);
  EXPECT_EQ(named->selectedImage->transform().ParentTransform(),
            &*std::ranges::min(again->cells, {}, offMiddle));
  EXPECT_TRUE(FindComponentOfType<ZephyrRandomFirstPlayerPromptBehavior>());
  ClickOn("Continue");
  WaitFor("Set up House Morrow");
}

}  // namespace

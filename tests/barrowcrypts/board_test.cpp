#include "companions/barrowcrypts/prompts/board.h"

#include <gmock/gmock.h>

#include <map>

#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/prompts/event_prompts.h"
#include "companions/barrowcrypts/prompts/records.h"
#include "crypts_test.h"
#include "engine/screen/platform_util.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "screen_query/screen_query.h"
#include "theme/parts/graphics.h"

namespace crypts {
namespace {

using testing::ElementsAre;
namespace platform = hfi::core::platformdependent;

/// The board of a chapter, shown as the gameplay flow shows it.
class CryptsBoard : public CryptsTest {
 protected:
  CryptsBoard() { Enter(false); }
  /// Laid out for another kind of device, whose screen has the size given.
  CryptsBoard(platform::Platform kind, int width, int height) {
    platform::PlatformUtil::SetCurrentPlatform(kind);
    device->display.width = width;
    device->display.height = height;
    Enter(false);
  }
  void TearDown() override {
    platform::PlatformUtil::SetCurrentPlatform(running);
    CryptsTest::TearDown();
  }

  CryptsCampaignDataController& Chapter(int chapter, int round, std::vector<std::string> completed = {}) {
    CryptsCampaignDataController& data = Data();
    data.StartNewCampaign("Board");
    data.chapterNumber = chapter;
    data.currentRound = round;
    data.completedEvents = std::move(completed);
    return data;
  }

  void ShowBoard() {
    board = std::make_shared<GameplayPrompt>();
    CommandUtil::Execute(Display(Finder::Find<CryptsScreenController>().MenusScope(), board));
    WaitFor("End round");
  }

  /// Ends the round, answering each screen of its end with the button given.
  void EndRound(std::initializer_list<const char*> answers) {
    const int next = Data().currentRound + 1;
    ClickOn("End round");
    for (const char* answer : answers) {
      ClickOn(answer);
      RunSeconds(0.5);
    }
    WaitFor(fmt::format("Round {}", next));
  }

  std::shared_ptr<GameplayPrompt> board;

 private:
  const platform::Platform running = platform::PlatformUtil::CurrentPlatform();
};

/// Laid out for a phone, whose screen is the lowest.
class PhoneBoard : public CryptsBoard {
 protected:
  PhoneBoard() : CryptsBoard(platform::QivPlatformUtil::PHONE, 2340, 1080) {}
};

/// Laid out for a tablet, whose screen is taller than a desktop's.
class TabletBoard : public CryptsBoard {
 protected:
  TabletBoard() : CryptsBoard(platform::QivPlatformUtil::TABLET, 2048, 1536) {}
};

// A tablet's board is a desktop's, drawn larger, rather than one with all the extra height empty in its
// middle.
TEST_F(TabletBoard, IsADesktopsBoardDrawnLarger) {
  Chapter(1, 1);
  ShowBoard();
  RunFrames(2);
  const auto rect = [](std::string_view target) {
    return drive::FindTargets(target).front()->GetComponent<runtime::RectTransform>();
  };
  // The whole screen, laid out in a desktop's 720 units of height where a tablet has 960.
  const Rect page = rect("/Board")->ScreenRect();
  EXPECT_NEAR(page.width, 2048, 1);
  EXPECT_NEAR(page.height, 1536, 1);
  EXPECT_NEAR(rect("/Board")->LocalRect().height, 720, 1);
  const Ref<runtime::RectTransform> endRound = rect("/EndRound");
  EXPECT_NEAR(endRound->ScreenRect().height / endRound->LocalRect().height, 1536.0F / 720, 0.01F);
}

TEST_F(CryptsBoard, AutomaticEventsComeOnceAndAChoiceIsAskedAsOftenAsItNeeds) {
  CryptsCampaignDataController& data = Chapter(2, 2, {"EV_2_01"});
  ShowBoard();
  WaitFor("The choir wakes");
  ClickOn("Continue");
  WaitFor("Silence or song");
  ClickOn("Stop the skulls with wax");
  RunSeconds(1);
  WaitFor("Silence or song");
  EXPECT_FALSE(data.IsCompleted("EV_2_03"));
  ClickOn("Sing back and walk away");
  RunSeconds(1);
  EXPECT_THAT(data.completedEvents, ElementsAre("EV_2_01", "EV_2_02", "EV_2_03"));
  EXPECT_THAT(data.eventChoices.at("EV_2_03"), ElementsAre(0, 1));
  EXPECT_TRUE(data.queuedEvents.empty());
  EXPECT_EQ(Read(CampaignFile("Board"))["chapters"][0]["completedEvents"].size(), 3U);
}

TEST_F(CryptsBoard, AnEventDoneWithThePadHandsItToTheEventThatTakesItsPlaceRatherThanToEndRound) {
  using enum KeyCode;
  Chapter(1, 1);
  ShowBoard();
  // Its first press wakes the pad, on End round; Extras lies above it, the menu at the far left of that row
  // and the event below the menu. The event's page is closed with its Continue.
  Pad({PadNorth, PadUp, PadLeft, PadDown, PadSouth, PadSouth});
  WaitFor("The Weeping Stair");
  RunSeconds(1);
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  ASSERT_TRUE(selected);
  EXPECT_TRUE(selected->GetComponent<EventButton>() || selected->Parent()->GetComponent<EventButton>())
      << selected->Name();
}

TEST_F(CryptsBoard, TheHeadingOfWhatIsInForceStandsOnlyOverSomething) {
  Chapter(1, 1);
  ShowBoard();
  EXPECT_TRUE(Shows("In force"));
  ClickOn("Light the first candle");
  ClickOn("Continue");
  WaitFor("The Weeping Stair");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("In force"));
}

TEST_F(CryptsBoard, StaleAirStaysInForceUntilTheEndOfItsRound) {
  constexpr const char* kStaleAir = "Stale air: every search costs one more card until the end of round 3.";
  Chapter(1, 3, {"EV_1_01", "EV_1_02", "EV_1_03"});
  ShowBoard();
  WaitFor("The candle gutters.");
  ClickOn("Continue");
  WaitFor(kStaleAir);
  EXPECT_TRUE(Shows("In force"));
  EndRound({"Continue", "Continue"});  // the Warden's rage, the cards
  EXPECT_FALSE(Shows(kStaleAir));
}

TEST_F(CryptsBoard, AnEventsTilesAreShownFromInsideItsCard) {
  Chapter(1, 1, {"EV_1_01", "EV_1_02", "EV_1_03"});
  ShowBoard();
  WaitFor("The sealed door");
  const std::vector<Ref<SceneObject>> tiles = drive::FindTargets("/Tiles");
  ASSERT_EQ(tiles.size(), 1U);
  const Ref<EventButton> event = tiles.front()->GetComponentInParent<EventButton>();
  ASSERT_TRUE(event && event->button);
  const Rect card = event->button->rectTransform().ScreenRect();
  const Rect button = tiles.front()->GetComponent<runtime::RectTransform>()->ScreenRect();
  EXPECT_EQ(card.Intersection(button), button);

  ClickOn("Tiles");
  WaitFor("The tiles that are still to be chosen.");
  EXPECT_FALSE(Data().IsCompleted("EV_1_05"));
}

TEST_F(CryptsBoard, TheHeadingOfTheEventsStandsOnlyOverSome) {
  Chapter(2, 1);
  ShowBoard();
  EXPECT_TRUE(Shows("Events"));
  ClickOn("Into the bone halls");
  ClickOn("Continue");
  WaitUntilGone("Continue");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Events"));
}

TEST_F(CryptsBoard, TheExtrasWindowSaysSoWhileNothingCanBeFoundInIt) {
  constexpr const char* kNothing =
      "Nothing to find yet. What this chapter hides comes here once it can be found.";
  Chapter(2, 1);
  ShowBoard();
  ClickOn("Extras");
  WaitFor(kNothing);
  EXPECT_FALSE(Shows("A verse scratched in bone"));
  Data().completedEvents = {"EV_2_02"};
  runtime::FindComponentOfType<GameplayPromptBehaviour>()->Refresh();
  WaitFor("A verse scratched in bone");
  EXPECT_FALSE(Shows(kNothing));
}

TEST_F(CryptsBoard, ThePadOpensTheMenuOnInstructionsRatherThanOnSaveAndQuit) {
  using enum KeyCode;
  Chapter(1, 1);
  ShowBoard();
  // Its first press wakes the pad, on End round; the menu is at the far left of the row above it.
  Pad({PadNorth, PadUp, PadLeft, PadSouth});
  WaitFor("Save and quit");
  RunSeconds(0.5);
  ASSERT_EQ(Selected(), "Instructions");
  Pad({PadSouth});
  WaitFor("How a round goes");
  EXPECT_FALSE(board->Resolved());
}

TEST_F(CryptsBoard, TheBackKeyClosesTheExtrasAndElseOpensTheMenu) {
  Chapter(1, 1);
  ShowBoard();
  ClickOn("Extras");
  WaitFor("Things that can be found this chapter.");
  RunSeconds(0.5);
  Press(KeyCode::Escape);
  WaitUntilGone("Things that can be found this chapter.");
  EXPECT_FALSE(Shows("Save and quit"));
  RunSeconds(0.5);
  Press(KeyCode::Escape);
  WaitFor("Save and quit");
  RunSeconds(0.5);
  Press(KeyCode::Escape);
  WaitUntilGone("Save and quit");
  EXPECT_FALSE(board->Resolved());
}

TEST_F(CryptsBoard, TheStepsOfARoundStartTheirTextsInOneLine) {
  Chapter(1, 1);
  ShowBoard();
  ClickOn("/Menu");
  ClickOn("Instructions");
  ClickOn("How a round goes");
  RunSeconds(0.5);
  std::vector<float> starts;
  for (const char* step : {"Move your meeple", "Reveal the rooms", "When the board shows an event",
                           "Buy cards from the row", "Press End round"}) {
    const auto found = drive::FindTargets(step);
    ASSERT_FALSE(found.empty()) << step;
    starts.push_back(runtime::RectTransform::Of(*found.front())->ScreenRect().x);
  }
  for (const float start : starts)
    EXPECT_NEAR(start, starts.front(), 0.5F);
}

TEST_F(CryptsBoard, AnEventsBoxesStartWithOnlyTheTicksThatItsTextSpeaksOf) {
  for (const auto& [chapter, event, boxes, ticked] : {std::tuple{1, "EV_1_02", 3, 0}, {4, "EV_4_02", 3, 1}}) {
    SCOPED_TRACE(event);
    Chapter(chapter, 2, {fmt::format("EV_{}_01", chapter)});
    ShowBoard();
    Ref<EventButton> shown;
    for (const Ref<EventButton>& button : runtime::FindComponentsOfType<EventButton>())
      if (button->EventID() == event) shown = button;
    ASSERT_TRUE(shown);
    const auto active = [](const std::vector<Ref<SceneObject>>& marks) {
      return std::ranges::count_if(marks, [](const Ref<SceneObject>& mark) { return mark->ActiveSelf(); });
    };
    EXPECT_EQ(active(shown->checkBoxes), boxes);
    EXPECT_EQ(active(shown->checks), ticked);
    // The boxes stand inside the event's card, clear of its edges.
    RunFrames(2);
    const Rect card = shown->button->rectTransform().ScreenRect();
    const Rect box = shown->checkBoxes.front()->GetComponent<runtime::RectTransform>()->ScreenRect();
    EXPECT_GE(box.y - card.y, 8);
    EXPECT_GE((card.y + card.height) - (box.y + box.height), 8);
    runtime::FindComponentOfType<GameplayPromptBehaviour>()->Escape();
    RunSeconds(1);
  }
}

TEST_F(CryptsBoard, AnEventShowsItsWarningLineOnlyWhenItHasAWarning) {
  for (const auto& [alert, shown] : {std::pair{"CRPT.EV_1_02.alert", true}, {"", false}}) {
    SCOPED_TRACE(shown);
    EventDefinition event;
    event.buttonLabelKey = "CRPT.EV_1_01.label";
    event.effectAlertTextKey = alert;
    const auto prompt = std::make_shared<EventPrompt>(event);
    CommandUtil::Execute(Display(Finder::Find<CryptsScreenController>().PopupScope(), prompt));
    WaitFor("Light the first candle");
    int checked = 0;
    for (const Ref<EventPromptBehaviour>& screen : runtime::FindComponentsOfType<EventPromptBehaviour>()) {
      if (screen->Prompt().operator->() != prompt.get()) continue;
      // The line with its backing, not only the icon and the text on it.
      ASSERT_TRUE(screen->alertText->sceneObject().IsChildOf(*screen->alertIcon));
      EXPECT_EQ(screen->alertIcon->ActiveInHierarchy(), shown);
      ++checked;
    }
    EXPECT_EQ(checked, 1);
    prompt->Resolve(0);
    RunSeconds(1);
  }
}

// A set-up step's picture grows, whole, into the height that its texts leave: on a tablet in portrait as wide
// as the page, and at every size with the texts and the buttons still on the screen.
TEST_F(CryptsBoard, ASetUpStepsPictureGrowsIntoTheRoomThatItsTextsLeave) {
  Chapter(1, 1);
  for (const auto& [width, height, fillsTheWidth] : {std::tuple{1280, 720, false},
                                                     {2048, 1536, false},
                                                     {2340, 1080, false},
                                                     {1024, 1366, true},
                                                     {844, 390, false}}) {
    SCOPED_TRACE(width);
    device->display.width = width;
    device->display.height = height;
    const auto step = std::make_shared<CryptsIntPrompt>(
        1, Finder::Find<CryptsScreenController>().PopupScope(), Flavors{"MapSetupCrypts"});
    CommandUtil::Execute(Display(Finder::Find<CryptsScreenController>().MenusScope(), step));
    WaitFor("Lay out the map");
    RunSeconds(0.5);
    const auto rect = [](const SceneObject& object) {
      return runtime::RectTransform::Of(object)->ScreenRect();
    };
    const SceneObject& picture = *runtime::FindObjectByPath("Variant1/Picture");
    const Rect shown = rect(picture);
    const runtime::Sprite& art = *picture.GetComponent<theme::PictureView>()->GetSprite();
    const float unit = static_cast<float>(std::min(width * 720, height * 1280)) / (1280.0F * 720);
    EXPECT_GE(shown.height, 200 * unit - 1);
    if (fillsTheWidth) {
      EXPECT_NEAR(shown.width / shown.height, art.Width() / art.Height(), 0.01F);
      EXPECT_GT(shown.height, 300 * unit);
    }
    const Rect text = rect(picture.Parent()->Child(1));
    const Rect button = rect(*drive::FindTargets("Continue").front());
    EXPECT_GE(text.y, button.Max().y);
    EXPECT_GE(button.y, 0);
    EXPECT_LE(rect(*drive::FindTargets("Lay out the map").front()).Max().y, static_cast<float>(height));
    step->Resolve(1);
    WaitUntilGone("Lay out the map");
  }
}

// A grade's texts stand on the middle line of their picture and title, not from the left of a wide page.
TEST_F(CryptsBoard, TheTextsOfAChapterAndACampaignGradeStandOnTheMiddleLine) {
  Chapter(2, 1);
  const auto alignmentOf = [this](const auto& prompt, const std::string& body) {
    CommandUtil::Execute(Display(Finder::Find<CryptsScreenController>().MenusScope(), prompt));
    WaitFor(body);
    return drive::FindTargets(body).front()->GetComponent<runtime::Label>()->Alignment();
  };
  const auto campaign = std::make_shared<CampaignCompletePrompt>("Lantern");
  EXPECT_EQ(alignmentOf(campaign, L::LT("CRPT.campaigncomplete.body")), runtime::TextAnchor::MiddleCenter);
  campaign->Dismiss();
  RunSeconds(1);
  const ScoringDefinition& scoring = CampaignContent().Chapters()[1].scoringScreens.front();
  EXPECT_EQ(
      alignmentOf(std::make_shared<ChapterCompletePrompt>("Lantern", scoring), L::LT(scoring.scoringTextKey)),
      runtime::TextAnchor::MiddleCenter);
}

TEST_F(CryptsBoard, ANoteOnlyTellsAndOffersNothingToPress) {
  Chapter(1, 3, {"EV_1_01", "EV_1_02"});
  ShowBoard();
  ClickOn("Continue");  // the stale air of round 3
  ClickOn("Extras");
  WaitFor("Scratches on the wall");
  std::map<std::string, bool> pressable;
  for (const Ref<EventButton>& event : runtime::FindComponentsOfType<EventButton>()) {
    pressable[event->EventID()] =
        !event->sceneObject().GetComponentsInChildren<runtime::Selectable>().empty();
  }
  EXPECT_EQ(pressable,
            (std::map<std::string, bool>{{"EV_1_03", true}, {"xEV_1_01", true}, {"xEV_1_02", false}}));
}

TEST_F(CryptsBoard, ARoundEndsWithItsCollapseTheCardsToTrashAndAnEntryForTheRound) {
  CryptsCampaignDataController& data = Chapter(1, 2, {"EV_1_01"});
  ShowBoard();
  EndRound({"Continue"});              // only the cards
  ClickOn("Continue");                 // the stale air of round 3
  EndRound({"Continue", "Continue"});  // the Warden's rage, the cards
  EXPECT_FALSE(data.IsCompleted("xEV_1_02"));
  EndRound({"Continue", "Continue"});  // the collapse of round 4, the cards
  // Past round 4 the scratches are gone, and being text only they count as done.
  EXPECT_TRUE(data.IsCompleted("xEV_1_02"));
  EXPECT_EQ(data.currentRound, 5);
  EXPECT_THAT(data.displayedCollapses, ElementsAre(std::nullopt, std::nullopt, "CL_1_01"));
  EXPECT_EQ(Read(CampaignFile("Board"))["chapters"][0]["displayedCollapses"].dump(),
            R"([null,null,"CL_1_01"])");
}

TEST_F(CryptsBoard, TheRowIsTrashedByHalvesOnceTheChapterEscalatesAndWhollyByARowWipe) {
  Chapter(1, 3, {"EV_1_01", "EV_1_02", "EV_1_03", "EV_1_05"});
  ShowBoard();
  ClickOn("Continue");  // the stale air of round 3
  ClickOn("End round");
  WaitFor("The Warden's rage rises");
  ClickOn("Continue");
  WaitFor("Trash cards");
  const auto trashed = [] { return std::ranges::count(Texts(), std::string("Trash")); };
  EXPECT_EQ(trashed(), 3);
  EXPECT_TRUE(Shows("3 cards"));
  ClickOn("Continue");
  WaitFor("Round 4");

  Data().currentRound = 8;
  ClickOn("End round");
  WaitFor("The whole passage shudders");
  ClickOn("Continue");
  WaitFor("Trash cards");
  EXPECT_EQ(trashed(), 6);
  EXPECT_TRUE(Shows("The collapse buries the whole row: trash every card and refill it."));
}

TEST_F(CryptsBoard, APortalShowsItsEffectFirstAndASubEffectAfterwards) {
  CryptsCampaignDataController& data = Chapter(4, 2, {"EV_4_01"});
  ShowBoard();
  ClickOn("Use the gate");
  WaitFor("Step through: move your candle to any room with a lit lantern.");
  EXPECT_FALSE(Shows("Lose one move.") || Shows("Draw one card.") || Shows("The Warden gains one rage."));
  ClickOn("Continue");
  RunSeconds(1);
  EXPECT_TRUE(data.portalUsedThisRound);
  EXPECT_TRUE(data.IsCompleted("PT_4_01"));
  ClickOn("Use the gate");  // still enabled until the board redraws
  WaitFor("The gate");
  EXPECT_TRUE(Shows("Lose one move.") || Shows("Draw one card.") || Shows("The Warden gains one rage."));
}

TEST_F(CryptsBoard, PrisonersWhoseFollowUpHasHappenedAreLeftOutOrPassedOver) {
  CryptsCampaignDataController& data = Chapter(5, 4, {"EV_5_01", "PR_24", "PR_26"});
  ShowBoard();
  ClickOn("Choose whom to free");
  WaitFor("Osric the tanner");
  EXPECT_FALSE(Shows("Brother Quill"));  // freed by "An oath remembered"
  ClickOn("Pip the lockpick");
  RunSeconds(1);
  // The lockpick gives one more pick.
  EXPECT_FALSE(data.IsCompleted("EV_5_02"));
  ClickOn("Choose whom to free");
  ClickOn("Lady Maren");
  RunSeconds(1);
  // Her ring was found already: her own event is done without being shown.
  EXPECT_TRUE(data.IsCompleted("EV_5_02"));
  EXPECT_TRUE(data.IsCompleted("PR_22"));
  EXPECT_FALSE(Shows("Lady Maren's ring"));
  EXPECT_EQ(data.prisonerChoice, -1);
  EXPECT_THAT(data.eventChoices.at("EV_5_02"), ElementsAre(12, 10));
}

// The pictures fill a grid from the left, and Not now stands at the right below it: going down from any
// picture ends there, rather than on a picture with nothing under it.
TEST_F(CryptsBoard, DownFromEveryPictureOfAChoiceLeadsOnToNotNow) {
  const struct {
    int chapter;
    std::vector<std::string> completed;
    const char* opener;
    const char* pictures;
  } cases[] = {{1, {"EV_1_01", "EV_1_02", "EV_1_03"}, "The sealed door", "Tile"},
               {5, {"EV_5_01"}, "Choose whom to free", "Prisoner"}};
  using enum KeyCode;
  for (const auto& [chapter, completed, opener, pictures] : cases) {
    SCOPED_TRACE(opener);
    Enter(false);
    Chapter(chapter, 1, completed);
    ShowBoard();
    ClickOn(opener);
    WaitFor("Not now");
    Pad({PadNorth});  // The pad's first press only shows where it stands.
    for (int index = 0;; ++index) {
      const std::vector<Ref<SceneObject>> found = drive::FindTargets(fmt::format("/{}{}", pictures, index));
      if (found.empty()) break;
      SCOPED_TRACE(index);
      runtime::EventSystem::Current()->SetSelectedObject(found.front());
      for (int row = 0; row < 4 && Selected() != "CRPT.notnow"; ++row) {
        Pad({PadDown}, 0.1);
      }
      EXPECT_EQ(Selected(), "CRPT.notnow");
    }
  }
}

// An event that comes by itself and is passed over at once redraws the board in the middle of a redraw: the
// events that the redraw had still to add come once all the same.
TEST_F(CryptsBoard, AnEventPassedOverAsItComesLeavesOneButtonForEachEvent) {
  CryptsCampaignDataController& data = Chapter(5, 4, {"EV_5_01", "PR_26"});
  ShowBoard();
  ClickOn("Choose whom to free");
  ClickOn("Lady Maren");
  WaitFor("Lead them out");
  RunFrames(2);
  EXPECT_TRUE(data.IsCompleted("PR_22"));
  const auto boards = runtime::FindComponentsOfType<GameplayPromptBehaviour>();
  ASSERT_EQ(boards.size(), 1U);
  std::map<std::string, int> buttons;
  for (const Ref<SceneObject>& child : boards.front()->eventContainer->Children()) {
    if (child->ActiveSelf()) ++buttons[child->GetComponent<EventButton>()->EventID()];
  }
  EXPECT_THAT(buttons, ElementsAre(std::pair<const std::string, int>("EV_5_06", 1)));
}

TEST_F(PhoneBoard, TheOpenExtrasLeaveEndRoundAndTheirOwnButtonInReach) {
  Chapter(1, 2, {"EV_1_01"});
  ShowBoard();
  ClickOn("Extras");
  WaitFor("Things that can be found this chapter.");
  RunSeconds(0.5);
  const auto rectOf = [](std::string_view target) {
    const auto found = drive::FindTargets(target);
    EXPECT_FALSE(found.empty()) << target;
    return found.empty() ? Rect{} : runtime::RectTransform::Of(*found.front())->ScreenRect();
  };
  const Rect window = rectOf("/ExtrasWindow");
  EXPECT_FALSE(window.Overlaps(rectOf("/EndRound")));
  EXPECT_FALSE(window.Overlaps(rectOf("/Extras")));
  EXPECT_TRUE(Shows("Scratches on the wall"));
  EndRound({"Continue"});
}

}  // namespace
}  // namespace crypts

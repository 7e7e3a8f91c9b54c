/*
 * Plays the card table through its buttons and its deck controller, and checks the piles, the
 * texts on the screen and the saved game. A pile is a list with its top card at the back, so a
 * draw takes the last element; the saved deck follows the same order and ends with the face-up
 * card, or with a mark for none. Many tests stack the deck for known draws, play moves to their
 * end and then check that each card is saved in exactly one place. The later tests measure the
 * built card faces, down to the pixels of their art.
 */
#include <algorithm>
#include <set>

#include "companions/zephyr/deck/concord_churn.h"
#include "companions/zephyr/playmat/piles.h"
#include "companions/zephyr/playmat/playmat_hud.h"
#include "companions/zephyr/prompts/utility_behaviours.h"
#include "foundation/text/l.h"
#include "runtime/assets/image_codec.h"
#include "runtime/assets/resources.h"
#include "runtime/device/screen.h"
#include "runtime/scene/component_lookup.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "shell/prompts/generic_prompter.h"
#include "storage/settings/lodge_prefs.h"
#include "theme/parts/graphics.h"
#include "zephyr/table_test.h"

namespace {

using namespace zephyr;
using testing::ElementsAre, testing::HasSubstr, testing::UnorderedElementsAreArray;
using Ids = std::vector<int>;

// The ids run from the bottom of the pile to its top.
Ids IdsOf(const MorrowPile& pile) {
  Ids ids;
  for (const Ref<MorrowCard>& card : pile) {
    ids.push_back(card->cardId);
  }
  return ids;
}

// Gives the id of the design's first copy; some tests add 1 to reach the second. The key must be
// in the catalog, as the result of the search is used at once.
int IdOf(const std::string& design) {
  return std::ranges::find(CardCatalog::Get().designs, design, &CardDesign::key)->copies.front().id;
}

/// Takes the place of the prompter for menus, and keeps what it is asked to show.
class PileViewer : public hfi::core::ui::prompt::GenericPrompter {
 public:
  // The cast leaves null for any other kind of prompt. Returning at once means that no page opens,
  // so a test can look at the request alone.
  Routine Prompt(PromptPtr prompt, ScopedPromptDisplayData /*displayData*/) override {
    shown = std::dynamic_pointer_cast<ZephyrInspectPilePrompt>(prompt);
    co_return;
  }

  std::shared_ptr<ZephyrInspectPilePrompt> shown;
};

class MorrowTable : public TableTest {
 protected:
  // One id for each copy in the deck for one player, which is the full set that the other helpers
  // compare against.
  static Ids AllIds() {
    Ids ids;
    for (const auto& card : Deck().GetDeckDefinition(1).Cards) {
      ids.push_back(card.copy->id);
    }
    return ids;
  }

  /// A whole deck whose first draws are these.
  void Stack(const Ids& draws) {
    Ids deck = AllIds();
    // The chosen cards are taken out first, so that putting them on top does not double them.
    std::erase_if(deck, [&](int id) { return std::ranges::count(draws, id) > 0; });
    // They go in backwards because the top is the back: draws of 1 and then 2 make a deck that
    // ends in 2, 1.
    deck.insert(deck.end(), draws.rbegin(), draws.rend());
    Deck().LoadDeck(1, deck, {}, {});
    Screen().GotoPlaymat();
    WaitFor("Bottom/Draw");
    RunSeconds(0.5);
  }

  void Play(const char* button) {
    ClickOn(button);
    FinishMove();
  }

  // Input during a move may be ignored, so a test waits here until the table takes actions again,
  // then lets the screen catch up.
  void FinishMove() {
    ASSERT_TRUE(RunUntil([] { return Screen().readyForAction; }));
    RunFrames();
  }

  static int FaceUp() {
    return Deck().PresentingCard() ? Deck().ExtraCardToSave()->cardId : MorrowCard::kNoCard;
  }

  static void ExpectEveryCardSavedOnce() {
    Ids saved;
    for (const char* pile : {"deck", "discard", "box"}) {
      std::ranges::copy(Saved().at(pile).get<Ids>(), std::back_inserter(saved));
    }
    // The mark for no face-up card is dropped before comparing. As the comparison counts
    // duplicates, it finds a card saved in two piles as well as a lost one.
    std::erase(saved, MorrowCard::kNoCard);
    EXPECT_THAT(saved, UnorderedElementsAreArray(AllIds()));
  }

  // Has to be called before the pile is pressed: it points the screen's menus at a scope that
  // belongs to this viewer, so the request for the pile arrives here.
  static PileViewer& ReplacePileViewer() {
    auto& viewer = SpawnService<PileViewer>();
    Screen().menusScope = viewer.scopes.emplace_back(std::make_shared<ModalScope>("Piles", 0));
    return viewer;
  }

  // The tests hold for 0.4 seconds as a short press and for 0.6 as a long one. The wait after the
  // release gives its effect time to appear.
  void HoldDeck(double seconds) {
    Hover(*runtime::FindComponentOfType<ZephyrReshuffleAndInspectablePile>());
    runtime::InputFeed::Mouse(runtime::MouseButton::Left, true);
    RunSeconds(seconds);
    runtime::InputFeed::Mouse(runtime::MouseButton::Left, false);
    RunSeconds(0.5);
  }
};

TEST_F(MorrowTable, ShufflesKeepTheirPlacementRules) {
  Data().ExpansionLevel = ZephyrExpansionLevel(14);
  Deck().BuildDeck(2);
  MorrowPile pile = Deck().Deck();
  const auto isReplace = [](const Ref<MorrowCard>& card) { return card->IsReplaceCard(); };
  const auto areBothReplace = [&](const auto& lower, const auto& upper) {
    return isReplace(lower) && isReplace(upper);
  };

  // The same pile is shuffled over and over, so a round starts from whatever order the last one
  // left. Every third round is a reshuffle, which makes 500 of them and 1000 first builds.
  for (int round = 0; round < 1500; ++round) {
    const ShuffleKind kind = round % 3 == 0 ? ShuffleKind::Reshuffle : ShuffleKind::InitialBuild;
    ShuffleCards(pile, kind);
    ASSERT_FALSE(pile.back()->IsReshuffleCard());
    ASSERT_EQ(std::ranges::adjacent_find(pile, areBothReplace), pile.end());
    // Index 20 and up is all but the bottom twenty cards. A first build keeps replace cards out of
    // there, so they come among the last twenty draws; a reshuffle is free of this rule.
    ASSERT_FALSE(kind == ShuffleKind::InitialBuild && std::any_of(pile.begin() + 20, pile.end(), isReplace));
  }
}

TEST_F(MorrowTable, APileThatCannotKeepTheRulesIsStillShuffled) {
  // No order of these piles can keep the rules: a single card is always on top, and two cards
  // always lie next to each other. The shuffle has to end all the same, with no card lost.
  for (const Ids& ids : {Ids{IdOf("windTurns")}, Ids{IdOf("outbid"), IdOf("staleCharter")}}) {
    Deck().LoadDeck(1, ids, {}, {});
    Deck().Shuffle(false);
    EXPECT_THAT(IdsOf(Deck().Deck()), UnorderedElementsAreArray(ids));
  }
}

TEST_F(MorrowTable, WithoutChurnThoseCardsStayInTheBox) {
  // The setting has to be off before the deck is built, since that is when the cards are put in
  // the box.
  LodgePrefs().ZephyrIncludeConcordChurn.Set(false);
  Deck().BuildDeck(1);
  EXPECT_THAT(Deck().Box(), ElementsAre(IdOf("concordChurn"), IdOf("concordChurn") + 1));
  EXPECT_EQ(Saved().at("deck").back(), MorrowCard::kNoCard);
  ExpectEveryCardSavedOnce();
}

TEST_F(MorrowTable, TheFaceUpCardComesBackOnTopWithItsPicks) {
  Stack({1, IdOf("concordChurn")});
  Play("Draw");
  Play("Draw");
  const Ref<ConcordChurn> churn = Deck().ExtraCardToSave()->GetComponent<ConcordChurn>();
  // The places count from zero and keep their order, so 3 and 1 must come back after the resume as
  // "the fourth and second charters".
  churn->SetPicks(3, 1);
  Data().PersistGameInProgress();
  EXPECT_EQ(Saved().at("deck").back(), IdOf("concordChurn"));
  EXPECT_EQ(Saved().at("expansionLevel"), 1);

  // A game saved with one set of expansions cannot be resumed with another, but it must still be
  // there when the table is opened with the first set again.
  Enter(ZephyrExpansionLevel::Base | ZephyrExpansionLevel::Gearworks);
  EXPECT_FALSE(Data().CanResume());
  Enter();
  ASSERT_TRUE(Data().CanResume());
  Data().PrepareResumeGameInProgress();
  // The face-up card was saved at the top of the deck, not in the discard, so the next draw turns
  // it up again with its picks.
  EXPECT_THAT(IdsOf(Deck().Discard()), ElementsAre(1));
  Screen().GotoPlaymat();
  Play("Bottom/Draw");
  WaitFor("Replace the fourth and second charters.");
}

TEST_F(MorrowTable, TheChurnPicksAnyTwoPlacesOfTheRowTheLowerFirst) {
  Deck().BuildDeck(1);
  const auto churn = std::ranges::find_if(Deck().Deck(), [](const Ref<MorrowCard>& card) {
    return static_cast<bool>(card->GetComponent<ConcordChurn>());
  });
  ASSERT_NE(churn, Deck().Deck().end());
  ConcordChurn& card = *(*churn)->GetComponent<ConcordChurn>();
  std::set<std::pair<int, int>> picked;
  // The draws are random, so there are many more of them than pairs: a row of n places has n * (n
  // - 1) / 2. Equal sets mean that no pair is missing and that none is reversed or has the same
  // place twice.
  for (int draw = 0; draw < 400; ++draw) {
    card.Event_GeneratePicks();
    picked.emplace(card.FirstRandom(), card.SecondRandom());
  }
  std::set<std::pair<int, int>> everyPair;
  for (int first = 0; first < ConcordChurn::kRowLength; ++first) {
    for (int second = first + 1; second < ConcordChurn::kRowLength; ++second) {
      everyPair.emplace(first, second);
    }
  }
  EXPECT_EQ(picked, everyPair);
}

TEST_F(MorrowTable, AfterTheReshuffleCardTheNextDrawShufflesAllBackIn) {
  Stack({1, 2, IdOf("windTurns")});
  for (int draws = 0; draws < 3; ++draws) {
    Play("Bottom/Draw");
  }
  // With the reshuffle card face up, the button changes its words, and this one press both
  // shuffles the discard back in and turns up a new card.
  Play("Reshuffle and draw");
  EXPECT_TRUE(Deck().Discard().empty());
  EXPECT_TRUE(Shows(Deck().ExtraCardToSave()->CardName()));
  EXPECT_FALSE(Shows("Reshuffle and draw"));
  ExpectEveryCardSavedOnce();

  Play("Bottom/Draw");
  EXPECT_TRUE(Deck().Discard().back()->sceneObject().ActiveInHierarchy());
}

TEST_F(MorrowTable, UndoGoesBackToAnEmptyTable) {
  Stack({1, IdOf("windTurns")});
  const Ref<runtime::Button> undo = runtime::FindComponentOfType<ZephyrPlaymatHUDBehavior>()->undoButton;
  Play("Bottom/Draw");
  Play("Bottom/Draw");

  Play("Undo");
  EXPECT_EQ(FaceUp(), 1);
  // Taking back the reshuffle card must take back the reshuffle that it called for, too.
  EXPECT_FALSE(Data().needReshuffle);
  Play("Undo");
  EXPECT_EQ(FaceUp(), MorrowCard::kNoCard);
  // Both cards lie on the deck again and the player has seen them, so the order of the top two is
  // known.
  EXPECT_EQ(Data().topCardsKnown, 2);
  EXPECT_FALSE(undo->Interactable());
  EXPECT_EQ(Deck().Deck().back()->cardId, 1);
  ExpectEveryCardSavedOnce();
}

TEST_F(MorrowTable, ImpatientPlayersAndLongFramesLoseNoCard) {
  Stack({});
  // The check inside the loop reads the saved game, so one has to exist before the first step.
  Data().PersistGameInProgress();
  for (int step = 0; step < 500; ++step) {
    // Draws are by far the most frequent action, with some undos and a rare rebuild. One frame
    // passes between steps, so many calls arrive while an earlier move is still running.
    const int action = runtime::Random::Range(0, 20);
    if (action == 0) {
      Start(Deck().RebuildDeck(false));
    } else if (action < 5) {
      Deck().Undo();
    } else {
      Deck().Draw();
    }
    // A new time scale for each frame makes some frames cut a move in the middle and others leap
    // past its end.
    Time::SetTimeScale(static_cast<float>(runtime::Random::Range(1, 40)));
    RunFrames();
    ExpectEveryCardSavedOnce();
    ASSERT_FALSE(HasFailure()) << step;
  }
  Time::SetTimeScale(20);
  RunSeconds(3);
  EXPECT_TRUE(Screen().readyForAction);
  // The face-up card is in neither pile, so the bool adds the missing one to the sum.
  EXPECT_EQ(Deck().Deck().size() + Deck().Discard().size() + Deck().PresentingCard(), AllIds().size());
}

TEST_F(MorrowTable, ClearingTheTableInTheMiddleOfAShuffleEndsIt) {
  Stack({1});
  Play("Bottom/Draw");
  const runtime::JsonValue before = Saved();
  Start(Deck().RebuildDeck(false));
  // Long enough for the shuffle to have begun but not ended. The draw that follows must be ignored
  // instead of moving a card out of a pile that is being shuffled.
  RunSeconds(0.2);
  Deck().Draw();
  EXPECT_FALSE(Deck().MovingCard());

  Deck().Cleanup();
  RunSeconds(3);
  // The abandoned shuffle must not go on in the background and save its half-done result after the
  // table was cleared.
  EXPECT_EQ(Saved(), before);
  Deck().BuildDeck(1);
  Play("Bottom/Draw");
  EXPECT_TRUE(Deck().PresentingCard());
}

TEST_F(MorrowTable, APileRisesWithItsCardsUpToItsFullHeight) {
  const Ids all = AllIds();
  const auto half = all.begin() + std::ssize(all) / 2;
  Deck().LoadDeck(1, Ids(all.begin(), half), Ids(half, all.end()), {});
  const PositionRange& range = Deck().deckPositionRange;
  ASSERT_EQ(range.maxDeckCount, std::ssize(all));
  const auto height = [] { return Deck().deckArea->transform().LocalPosition(); };
  // The height runs in a straight line from the lowest to the highest position: a pile with half
  // of the cards stands halfway between the two.
  const float filled = static_cast<float>(Deck().Deck().size()) / static_cast<float>(all.size());
  EXPECT_NEAR(height().y, range.min.y + (range.max.y - range.min.y) * filled, 1e-4);

  // A pile counted as full by fewer cards than it holds stays at its full height.
  Deck().deckPositionRange.maxDeckCount = 3;
  Screen().GotoPlaymat();
  WaitFor("Bottom/Draw");
  Play("Bottom/Draw");
  EXPECT_EQ(height(), range.max);
}

TEST_F(MorrowTable, AFailedSaveDoesNotLockTheTable) {
  Stack({IdOf("windTurns")});
  // Without its folder the game cannot be saved. Both moves must still come to their end, and the
  // failure must be reported in the log.
  std::filesystem::remove_all(SaveFile().parent_path());
  Play("Bottom/Draw");
  Play("Bottom/Draw");
  EXPECT_TRUE(Deck().PresentingCard());
  EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(MorrowTable, ExplanationsFollowTheSwitchExceptDuringAMove) {
  Stack({IdOf("tollgate")});
  // The draw is called without waiting for it, so the click on the switch falls within the move
  // and must have no effect. The same switch works once the move is over.
  Deck().Draw();
  Click(runtime::FindComponentOfType<ZephyrPlaymatHUDBehavior>()->verboseToggle);
  FinishMove();
  WaitFor("sends an officer to The Tollgate");

  ClickOn("Explain cards");
  WaitUntilGone("sends an officer");
  EXPECT_FALSE(LodgePrefs().ZephyrVerboseMode.Get());
}

TEST_F(MorrowTable, OnATallScreenTheExplanationStandsBelowTheCardAndTheTableGrowsIntoTheRoom) {
  Stack({IdOf("tollgate")});
  Deck().Draw();
  FinishMove();
  WaitFor("sends an officer to The Tollgate");
  struct Measures {
    Rect card, explanation;
    float units;  // pixels in a unit of the layout
    float height;
  };
  const auto measure = [] {
    const auto rectOf = [](const Ref<SceneObject>& object) {
      return runtime::RectTransform::Of(*object)->ScreenRect();
    };
    const Ref<SceneObject> present = Deck().presentArea;
    return Measures{rectOf(present), rectOf(Deck().verboseInfoArea),
                    runtime::Canvas::Of(*present)->ScaleFactor(),
                    static_cast<float>(runtime::Screen::Size().y)};
  };
  const Measures wide = measure();
  EXPECT_GE(wide.explanation.x, wide.card.Max().x);

  device->display.width = 2048;
  device->display.height = 1536;
  RunFrames(2);
  const Measures tall = measure();
  EXPECT_LE(tall.explanation.Max().y, tall.card.y);
  EXPECT_GE(tall.explanation.y, 0);
  // Both heights are divided by the pixels in a unit, so a bigger screen alone does not count as
  // growth: the card must gain more than a tenth in the layout itself.
  EXPECT_GT(tall.card.height / tall.units, wide.card.height / wide.units * 1.1F);
  // From the top of the card to the foot of the explanation, the table takes most of the screen's height.
  EXPECT_GT(tall.card.Max().y - tall.explanation.y, tall.height * 0.6F);
}

TEST_F(MorrowTable, RivalsAreShrewdOnlyOnTheHigherDifficulties) {
  Stack({IdOf("concordHall"), IdOf("concordHall") + 1, 1});
  Play("Bottom/Draw");
  // The wait makes sure that the words are absent and not just late.
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Shrewd rivals"));
  // The second copy of the same card is drawn next, so the difficulty is the one thing that
  // differs from the draw before. The card after it must clear the words away.
  Data().difficulty = 2;
  Play("Bottom/Draw");
  WaitFor("Shrewd rivals");
  Play("Bottom/Draw");
  WaitUntilGone("Shrewd rivals");
}

TEST_F(MorrowTable, TheVariantRulesStandOnlyInTidefallGamesOfTheHigherDifficulties) {
  using enum ZephyrExpansionLevel;
  struct Case {
    ZephyrExpansionLevel level;
    int players;
    int difficulty;
    bool rules;
    bool reminder;
  };
  // The rules open from the controls in a game alone; the reminder lies on the table of two as well.
  const Case cases[] = {
      {Tidefall, 1, 2, true, true},   {Tidefall, 1, 3, true, true}, {Tidefall, 2, 3, false, true},
      {Tidefall, 1, 1, false, false}, {Base, 1, 3, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << ToString(test.level) << " " << test.players << " " << test.difficulty);
    Data().ExpansionLevel = test.level;
    Data().playerCount = test.players;
    Data().difficulty = test.difficulty;
    Stack({1});
    const auto hud = runtime::FindComponentOfType<ZephyrPlaymatHUDBehavior>();
    EXPECT_EQ(hud->variantsButton->ActiveSelf(), test.rules);
    EXPECT_EQ(runtime::FindComponentOfType<ZephyrVariantReminder>()->reminderObject->ActiveSelf(),
              test.reminder);
    // The next case has to find the HUD that is built for it, so the old one must be gone before
    // the loop goes on.
    ClickOn("Top/Back");
    ASSERT_TRUE(RunUntil([] { return !runtime::FindComponentOfType<ZephyrPlaymatHUDBehavior>(); }));
  }
}

TEST_F(MorrowTable, ALongPressOffersAReshuffleOnlyAfterAnUndo) {
  Stack({1, 2});
  Play("Bottom/Draw");
  const PileViewer& viewer = ReplacePileViewer();
  HoldDeck(0.6);
  EXPECT_FALSE(Shows("Cards/Reshuffle"));
  // A long press without an undo before it does nothing at all; it must not fall back to what a
  // short press does.
  EXPECT_FALSE(viewer.shown);

  Play("Bottom/Draw");
  Play("Undo");
  HoldDeck(0.6);
  Play("Cards/Reshuffle");
  EXPECT_EQ(Deck().Deck().size(), AllIds().size());
  // The offer is used up by the reshuffle and needs another undo to return.
  EXPECT_FALSE(Deck().CanManualReshuffle());
  ExpectEveryCardSavedOnce();
}

TEST_F(MorrowTable, AShortPressAsksForTheDeckWithoutItsOrder) {
  Stack({1});
  const PileViewer& viewer = ReplacePileViewer();
  HoldDeck(0.4);
  ASSERT_TRUE(viewer.shown);
  EXPECT_EQ(viewer.shown->ReferencedPile, Deck().Deck());
  EXPECT_FALSE(viewer.shown->KnownOrder);
}

TEST_F(MorrowTable, ADamagedDeckIsMendedOrBuiltAnew) {
  Deck().BuildDeck(1);
  const runtime::JsonValue whole = Saved();
  const auto resume = [&](const runtime::JsonValue& file) {
    // Writes the given game over the saved one and resumes it as the table would. Whatever the
    // damage, the deck must end up with the full set of cards, and the picks must point inside the
    // row.
    runtime::ReplaceFile(SaveFile(), file.dump());
    Data().LoadGameInProgress();
    Data().PrepareResumeGameInProgress();
    EXPECT_THAT(IdsOf(Deck().Deck()), UnorderedElementsAreArray(AllIds()));
    for (const Ref<MorrowCard>& card : Deck().Deck()) {
      if (const auto churn = card->GetComponent<ConcordChurn>()) {
        EXPECT_TRUE(churn->FirstRandom() >= 0 && churn->SecondRandom() < ConcordChurn::kRowLength);
      }
    }
  };

  runtime::JsonValue lacking = whole;
  // The unknown id takes the place of a real card, so the deck is one card short.
  lacking["deck"][0] = 9999;
  resume(lacking);
  EXPECT_TRUE(log.Contains("lacks some of its cards"));

  runtime::JsonValue odd = whole;
  // Card 1 is in the deck already and 9999 does not exist, so neither may stay in the discard. The
  // picks are damaged in two ways as well: a place outside the row and a position outside the
  // deck.
  odd["discard"] = {1, 9999};
  odd["deckChurn"][0]["secondSpot"] = 5;
  odd["deckChurn"][1]["deckIndex"] = -1;
  resume(odd);
  EXPECT_TRUE(Deck().Discard().empty());
}

TEST_F(MorrowTable, EveryCardHasRoomForItsTexts) {
  SceneObject& canvas = MakeCanvas();
  for (const CardDesign& design : CardCatalog::Get().designs) {
    // Both forms of a design are built, its face on the table and its version for menus, since
    // their texts have different room.
    SceneObject& face = Instantiate(Deck().templateOf({&design, &design.copies.front()}), canvas);
    face.SetActive(true);
    Instantiate(*face.GetComponent<MorrowCard>()->UIVersion, canvas);
  }
  RunFrames(2);
  for (const Ref<runtime::Label>& label : canvas.GetComponentsInChildren<runtime::Label>()) {
    EXPECT_FALSE(label->IsOverflowing() || label->IsTruncated()) << label->Text();
  }
  // A number stands clear of the picture that it counts, on the badge and among the gains.
  const float scale = runtime::Canvas::Of(canvas)->ScaleFactor();
  for (const Ref<theme::PictureView>& picture : canvas.GetComponentsInChildren<theme::PictureView>()) {
    SceneObject& art = picture->sceneObject();
    // A number is the label directly before its picture among the children of one parent. Pictures
    // that come first, or after something else, count nothing and are passed over.
    const Ref<runtime::Label> number =
        art.SiblingIndex() > 0 ? art.Parent()->Child(art.SiblingIndex() - 1).GetComponent<runtime::Label>()
                               : Ref<runtime::Label>();
    if (number) {
      const float gap = runtime::RectTransform::Of(art)->ScreenRect().x -
                        runtime::RectTransform::Of(number->sceneObject())->ScreenRect().Max().x;
      // The gap is turned from pixels into layout units and must be at least a fifth of the font
      // size: 4 units for a size of 20.
      EXPECT_GE(gap / scale, number->FontSize() / 5) << number->Text() << " before " << art.Name();
    }
  }
}

/// The first object of that name below this one, looking through each child before the next.
Ref<SceneObject> Named(const SceneObject& parent, std::string_view name) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->Name() == name) return child;
    if (const Ref<SceneObject> found = Named(*child, name)) return found;
  }
  return {};
}

/// How far a pixel of the art is from the same pixel of its bare sky, in its most different channel.
int DistanceFromSky(runtime::Pixel art, runtime::Pixel sky) {
  return std::max({std::abs(art.r - sky.r), std::abs(art.g - sky.g), std::abs(art.b - sky.b)});
}

TEST_F(MorrowTable, TheSquallBadgeCoversOnlySkyOnEveryCardAtBothSizes) {
  SceneObject& canvas = MakeCanvas();
  std::vector<std::pair<const CardDesign*, Ref<SceneObject>>> faces;
  for (const CardDesign& design : CardCatalog::Get().designs) {
    SceneObject& face = Instantiate(Deck().templateOf({&design, &design.copies.front()}), canvas);
    face.SetActive(true);
    faces.emplace_back(&design, face);
    faces.emplace_back(&design, Instantiate(*face.GetComponent<MorrowCard>()->UIVersion, canvas));
  }
  RunFrames(2);
  // Faint wisps of wind may pass under the badge; a moon, a building or a crate may not, nor come near it.
  constexpr int kFaint = 90;
  constexpr float kClearance = 2;  // pixels
  for (const auto& [design, face] : faces) {
    const std::string svg = runtime::Resources::LoadText(design->Art() + ".svg").value_or("");
    // Finds the end of the element that is filled with the sky. Cutting the file there and closing
    // it leaves a drawing of the bare sky to compare with the whole art, pixel by pixel. Art
    // without such an element fails the check on the next line.
    const std::string::size_type skyEnd = svg.find("/>", svg.find("url(#sky)"));
    ASSERT_NE(skyEnd, std::string::npos) << design->key;
    const runtime::TexturePtr art = runtime::DecodeImage(svg);
    const runtime::TexturePtr sky = runtime::DecodeImage(svg.substr(0, skyEnd + 2) + "</svg>");
    ASSERT_TRUE(art && sky) << design->key;

    const Rect picture = runtime::RectTransform::Of(*Named(*face, "Art"))->ScreenRect();
    const Rect badge = runtime::RectTransform::Of(*Named(*face, "Squall"))->ScreenRect();
    // The art covers its box, cropped about its middle.
    const float scale = std::max(picture.width / static_cast<float>(art->Width()),
                                 picture.height / static_cast<float>(art->Height()));
    const float left = picture.x + (picture.width - scale * static_cast<float>(art->Width())) / 2;
    // Screen heights grow upwards and rows of the art downwards, so rows are counted from the
    // upper edge.
    const float top = picture.Max().y - (picture.height - scale * static_cast<float>(art->Height())) / 2;
    const auto column = [&](float x) {
      return std::clamp(static_cast<int>((x - left) / scale), 0, art->Width());
    };
    const auto row = [&](float y) {
      return std::clamp(static_cast<int>((top - y) / scale), 0, art->Height());
    };
    // The clearance is turned into pixels of the art and rounded up: at a scale of 0.5, two pixels
    // on the screen are four in the art.
    const int clearance = static_cast<int>(std::ceil(kClearance / scale));
    int covered = 0;
    for (int y = row(badge.Max().y) - clearance; y < row(badge.y) + clearance; ++y) {
      for (int x = column(badge.x) - clearance; x < column(badge.Max().x); ++x) {
        // The clearance can lead past the edges of the art. The right side needs no check, as the
        // column that ends the loop is held to the width.
        if (x < 0 || y < 0 || y >= art->Height()) continue;
        if (DistanceFromSky(art->At(x, y), sky->At(x, y)) > kFaint) ++covered;
      }
    }
    EXPECT_EQ(covered, 0) << design->key << " at " << picture.height << " pixels high";
  }
}

TEST_F(MorrowTable, ACatalogWithTooManyReplaceCardsIsRefused) {
  // A copy is changed, so the catalog that the other tests share stays as it is.
  CardCatalog catalog = CardCatalog::Get();
  for (CardDesign& design : catalog.designs) {
    design.marker = CardMarker::Replace;
  }
  EXPECT_THAT([&] { catalog.Check(companions::ContentCheck("cards.json")); },
              testing::ThrowsMessage<runtime::JsonError>(
                  HasSubstr("the deck for 1 (Base): It has too many replace")));
}

TEST_F(MorrowTable, ThePileViewerShowsAFaceDownPileByNameAndAKnownOneFromItsTop) {
  Stack({});
  const auto card = [](const char* design) {
    return *std::ranges::find(Deck().Deck(), IdOf(design), &MorrowCard::cardId);
  };
  // The pile is listed from its bottom, so Coil Yard is on top. In a known order it comes first; a
  // face-down pile is sorted by name so that it does not give its order away.
  const MorrowPile pile{card("concordHall"), card("beaconWalk"), card("coilYard")};
  struct Case {
    MorrowPile pile;
    bool knownOrder;
    std::vector<std::string> shown;
    /// What the page says of the order, where it has cards to show.
    const char* note;
  };
  const Case cases[] = {
      {pile, false, {"Beacon Walk", "Coil Yard", "Concord Hall"}, "zephyr.inspect.hiddenOrder"},
      {pile, true, {"Coil Yard", "Beacon Walk", "Concord Hall"}, "zephyr.inspect.knownOrder"},
      {{}, true, {}, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.shown.size());
    Screen().InspectPile(test.pile, test.knownOrder, !test.knownOrder);
    Ref<ZephyrInspectPilePromptBehavior> viewer;
    ASSERT_TRUE(RunUntil([&viewer] {
      return static_cast<bool>(viewer = runtime::FindComponentOfType<ZephyrInspectPilePromptBehavior>());
    }));
    RunFrames();
    std::vector<std::string> shown;
    for (const Ref<Transform>& slot : viewer->cardSlots) {
      // The viewer has more slots than it needs for some piles, and the inactive ones are passed
      // over. Of the labels on a card just the expected names are kept, so other texts do not
      // disturb the comparison of the order.
      if (!slot->sceneObject().ActiveSelf()) continue;
      for (const Ref<runtime::Label>& label : slot->sceneObject().GetComponentsInChildren<runtime::Label>()) {
        if (std::ranges::count(test.shown, label->Text()) > 0) shown.push_back(label->Text());
      }
    }
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(viewer->reshuffleButton->ActiveSelf(), !test.knownOrder);
    EXPECT_EQ(viewer->emptyNotice->ActiveSelf(), test.pile.empty());
    EXPECT_EQ(viewer->orderNote->sceneObject().ActiveSelf(), test.note != nullptr);
    if (test.note) EXPECT_EQ(viewer->orderNote->Text(), L::LT(test.note));
    // The page has to be gone before the next case, or the search there would find this one.
    viewer->Event_GoBack();
    ASSERT_TRUE(RunUntil([] { return !runtime::FindComponentOfType<ZephyrInspectPilePromptBehavior>(); }));
  }
}

}  // namespace

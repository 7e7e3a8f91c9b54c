/*
 * Builds the table on which cards are drawn: two piles, the place of the presented card and its
 * explanation. BuildPlaymat makes the deck first and hands it to the helpers, which store the
 * objects they make in its fields and add states and flags to its animator. The deck's parameters
 * then start the clips, and the clips call the deck's events back at set times. PlaymatArrangement
 * works apart from those clips and fits the whole stage into the room.
 */
#include "companions/zephyr/screens/playmat.h"

#include <algorithm>

#include "companions/framework/behaviours/layout.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/playmat/piles.h"
#include "companions/zephyr/screens/cards.h"
#include "companions/zephyr/screens/look.h"
#include "content/audio/audio_util.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_component.h"

namespace zephyr {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate, runtime::AnimatorLayer, runtime::Clip, runtime::Ease;

/// The table is laid out at this size around its middle, and scaled to the room between the controls.
constexpr Vector2 kStageSize{1120, 430};
/// A room too tall for that row, as a tablet's, gets the explanation below the piles and the card instead,
/// and the table as large as the narrower arrangement allows. Its middle is this far from the row's.
constexpr Vector2 kTallStageSize{720, 660};
// Shifts everything in the row: the deck's middle goes from x = -470 to -265, so its card, 168
// wide at 0.58, ends at -349, inside the tall stage's edge at -360.
constexpr Vector2 kTallOffset{205, 102};
constexpr Vector2 kExplanationSize{385, kCardSize.y};
constexpr Vector2 kExplanationAt{367, 0};
constexpr Vector2 kTallExplanationSize{700, 200};
// Measured within the row, which has itself moved by kTallOffset. On the stage the panel's middle
// is therefore at (0, -227) and its top at -127, under the card's lower edge at 102 - 205 = -103.
constexpr Vector2 kTallExplanationAt{-205, -329};
constexpr float kControlsHeight = 80;

/// Where a card can be, and how large it is there.
struct Place {
  // The card's middle, measured from the middle of the row.
  Vector2 position;
  float scale;
};
constexpr Place kOnDeck{{-470, 84}, 0.58F};
constexpr Place kOnDiscard{{-275, 84}, 0.58F};
constexpr Place kPresented{{0, 0}, 1};
constexpr Vector3 kFullPileRise{0, 22, 0};

constexpr float kGlideSeconds = 0.1F;
constexpr float kAwaySeconds = 0.3F;
constexpr float kMoveSeconds = 0.5F;
constexpr int kShuffledCards = 4;

// What goes inside is laid out at full card size and shrinks with the place, so offsets within it
// are in card units, not stage units.
Box AddPlace(Box stage, std::string name, Place place) {
  const Box spot = AddSpot(stage, std::move(name), kCardSize, place.position);
  spot->SetLocalScale(Vector3(place.scale));
  return spot;
}

Clip Rest(Subject mover, Place place) { return {Slide(mover, place.position), Scale(mover, place.scale)}; }

// Names its start outright, so the move is the same wherever the mover was left. Position and
// scale share delay and easing, and so arrive together.
Clip Carry(Subject mover, Place from, Place to, float seconds, float delay = 0) {
  return {Slide(mover, to.position).From(from.position).After(delay).Over(seconds, Ease::InOutCubic),
          Scale(mover, to.scale).From(from.scale).After(delay).Over(seconds, Ease::InOutCubic)};
}

runtime::ClipEvent CardSound(MorrowDeck& deck) {
  return Call(deck, [](MorrowDeck& /*deck*/) { hfi::core::audio::AudioUtil::Play(runtime::Sounds::kCard); });
}

/// The old card leaves, the explanation changes, and the new card arrives.
Clip Exchange(MorrowDeck& deck, Clip away, void (MorrowDeck::*onAway)(), Clip arrival,
              void (MorrowDeck::*onArrival)()) {
  // Both carries begin at once. The panel has faded out at 0.2 s, its text changes at 0.3 s, and
  // it is back at 0.5 s, as an arrival of kMoveSeconds ends. A fade longer than kAwaySeconds would
  // let the change be seen.
  constexpr float kFadeSeconds = 0.2F;
  return {std::move(away),
          std::move(arrival),
          CardSound(deck),
          Fade(deck.verboseInfoArea, 0).Over(kFadeSeconds),
          Call(deck, &MorrowDeck::Event_VerboseSwitchReady).At(kAwaySeconds),
          Fade(deck.verboseInfoArea, 1).After(kAwaySeconds).Over(kFadeSeconds),
          Call(deck, onAway).At(kAwaySeconds),
          Call(deck, onArrival).AtEnd()};
}

/// The top discards fly onto the deck, one after another.
Clip GatherDiscards(MorrowDeck& deck, Box flight) {
  constexpr float kStagger = 0.08F;
  Clip clip{Show(flight), CardSound(deck), Call(deck, &MorrowDeck::Event_HideDiscard)};
  for (int index = 0; index < kShuffledCards; ++index) {
    const Place start{kOnDiscard.position + Vector2(0, 3 * index), kOnDiscard.scale};
    // The last slot, 9 units above the first, leaves at once and the first after 3 * 0.08 = 0.24
    // s, so the pile empties from the top and the clip lasts 0.54 s.
    clip.Add(Carry(deck.discardReshuffleCards[index], start, kOnDeck, kAwaySeconds,
                   kStagger * static_cast<float>(kShuffledCards - 1 - index)));
  }
  return clip.Add(Call(deck, &MorrowDeck::Event_DoneShuffling).AtEnd());
}

/// Cards fan out to both sides of the deck and slip back in, twice.
Clip Riffle(MorrowDeck& deck, Box fan) {
  constexpr float kBeat = 0.17F;
  Clip clip{Show(fan)};
  for (int index = 0; index < kShuffledCards; ++index) {
    const Box card = AddCardBack(fan);
    for (int pass = 0; pass < 2; ++pass) {
      // Neighbours go to opposite sides, and each changes sides on the second pass. In the first,
      // card 0 has a reach of 2 and slides to x = 28, turned by -5, while card 1 has -3 and slides
      // to x = -42, turned by 7.5.
      const auto reach = static_cast<float>(((index + pass) % 2 == 0 ? 1 : -1) * (index + 2));
      // A pass is one beat out and one beat back, so the second starts at 0.34 s.
      const float start = 2 * kBeat * static_cast<float>(pass);
      clip.Add(Clip{Slide(card, {reach * 14, 10}).After(start).Over(kBeat),
                    Turn(card, {0, 0, -reach * 2.5F}).After(start).Over(kBeat),
                    Slide(card, {}).After(start + kBeat).Over(kBeat),
                    Turn(card, {}).After(start + kBeat).Over(kBeat)});
    }
  }
  return clip.Add(CardSound(deck))
      .Add(CardSound(deck).At(2 * kBeat))
      .Add(Call(deck, &MorrowDeck::Event_DoneShuffling).AtEnd());
}

// Has to follow AddPresentArea, because the clips fade deck.verboseInfoArea, and the piles, so
// that the movers are later siblings and are drawn over them. The slots come before the clips, as
// GatherDiscards looks them up by index.
void AnimateDeck(MorrowDeck& deck, Box stage) {
  const Box flight = stage.Stack().Named("Flight").Hidden();
  for (int index = 0; index < kShuffledCards; ++index) {
    deck.discardReshuffleCards.emplace_back(AddPlace(flight, "Slot", kOnDiscard).Object());
  }
  // Sits at the top of a full deck: the rise of 22 shrinks with the pile to 12.76, which puts the
  // fan at y = 96.76.
  const Box fan =
      AddPlace(stage, "Fan", {kOnDeck.position + Vector2(kFullPileRise) * kOnDeck.scale, kOnDeck.scale})
          .Hidden();
  const Box discardMover = AddPlace(stage, "DiscardCarrier", kOnDiscard);
  const Box deckMover = AddPlace(stage, "DeckCarrier", kOnDeck);
  deck.discardPresentMover = discardMover;
  deck.deckPresentMover = deckMover;
  deck.premoveDelay = deck.postmoveDelay = kGlideSeconds;

  const Clip draw = Exchange(
      deck, Carry(discardMover, kPresented, kOnDiscard, kAwaySeconds), &MorrowDeck::Event_DrawHoldDiscard,
      Carry(deckMover, kOnDeck, kPresented, kMoveSeconds), &MorrowDeck::Event_DrawHoldPresent);
  // The movers swap roles: the deck's takes the presented card back, and the discard's returns the
  // one before it.
  const Clip undo =
      Exchange(deck, Carry(deckMover, kPresented, kOnDeck, kAwaySeconds), &MorrowDeck::Event_UndoHoldDeck,
               Carry(discardMover, kOnDiscard, kPresented, kMoveSeconds), &MorrowDeck::Event_UndoHoldPresent);
  // Clears up after the other states: both movers go home, the extra cards are hidden, and the
  // panel is opaque again even if a shuffle cut an exchange short in mid-fade.
  const Clip idle{Rest(deckMover, kOnDeck), Rest(discardMover, kOnDiscard), Hide(flight), Hide(fan),
                  Fade(deck.verboseInfoArea, 1)};
  // Gathering has no Then: the way out is the transition from any state, once shuffleParam is
  // triggered. Shuffling hides the flight for that reason, and can also be entered without
  // gathering first.
  Animate(deck).Layer(AnimatorLayer()
                          .State("Idle", idle)
                          .State("Drawing", draw)
                          .State("Undoing", undo)
                          .State("Gathering", GatherDiscards(deck, flight))
                          .State("Shuffling", {Hide(flight), Riffle(deck, fan)})
                          .Go("Idle", "Drawing", {Triggered(MorrowDeck::drawParam)})
                          .Go("Idle", "Undoing", {Triggered(MorrowDeck::undoParam)})
                          .Go("Idle", "Gathering", {Triggered(MorrowDeck::shuffleDiscardParam)})
                          .GoFromAny("Shuffling", {Triggered(MorrowDeck::shuffleParam)})
                          .Then("Drawing", "Idle")
                          .Then("Undoing", "Idle")
                          .Then("Shuffling", "Idle"));
}

struct PileParts {
  Box area;
  Box picture;
  Box touchArea;
};

/// The area rises as the pile grows, and uncovers the edges of the cards below it.
PileParts AddPile(Box stage, std::string name, Place place) {
  const Box pile = AddPlace(stage, std::move(name), place);
  pile.Stack().Backed({Tone::Ground, 0.4F}).Outlined(Tone::Line, 3).Rounded(kCardCorner);
  // Siblings are drawn in order, so the edges come first, the top card over them, and the layer
  // that takes the presses last, over both.
  const Box picture = pile.Stack().Named("Edges").Backed(Tone::Muted).Rounded(kCardCorner).Shadowed();
  const Box area = AddSpot(pile, "Top", kCardSize);
  const Box touchArea = pile.Stack().Named("Cards");
  touchArea.Add<runtime::EmptyImage>();
  return {area, picture, touchArea};
}

void AddCount(MorrowDeck& deck, Box stage, Place place, const char* key,
              const MorrowPile& (MorrowDeck::*pile)() const) {
  // The pile's lower edge is 0.58 * 205 = 119 below its middle, so a label 28 high and centred 140
  // below it leaves 7 units between.
  const TextWidget label =
      AddSpot(stage, "Count", {180, 28}, place.position - Vector2(0, 140)).Text().Centered();
  deck.onPilesChanged.Bind(*label.Tinted(Tone::Muted), [deck = Ref(deck), key, pile](runtime::Label& count) {
    count.SetText(L::LT(key, std::invoke(pile, *deck).size()));
  });
}

void AddDeckPile(MorrowDeck& deck, Box stage) {
  const PileParts pile = AddPile(stage, "Deck", kOnDeck);
  deck.deckArea = pile.area;
  deck.fakeDeckRenderer = pile.picture;
  deck.deckPositionRange.max = kFullPileRise;
  const Box top = AddCardBack(pile.area);
  deck.onPilesChanged.Bind(top.Object(),
                           [deck = Ref(deck)](SceneObject& back) { back.SetActive(!deck->Deck().empty()); });
  AddCount(deck, stage, kOnDeck, "zephyr.deck.count", &MorrowDeck::Deck);
  pile.touchArea.Add<ZephyrReshuffleAndInspectablePile>();

  // Inside the pile, so that a press can slide onto it without ending.
  auto& reshuffle = deck.sceneObject().AddComponent<ZephyrManualReshuffle>();
  // Starts hidden and covers the whole pile when shown. The reshuffle component is on the deck's
  // object instead, so hiding the control does not switch it off.
  const ButtonWidget control = pile.touchArea.CardButton().Named("Reshuffle").Centered().Stretch().Hidden();
  control.Icon("shuffle", 96).Tinted(Tone::Accent);
  control.Heading("zephyr.deck.reshuffle").FontSize(40);
  control.OnClick(reshuffle, &ZephyrManualReshuffle::Event_ManualReshuffle)
      .Add<ReshuffleControlKeeper>()
      .reshuffle = reshuffle;
  reshuffle.reshuffleControl = control;
}

void AddDiscardPile(MorrowDeck& deck, Box stage) {
  const PileParts pile = AddPile(stage, "Discard", kOnDiscard);
  deck.discardArea = pile.area;
  deck.fakeDiscardRenderer = pile.picture;
  deck.discardPositionRange.max = kFullPileRise;
  AddCount(deck, stage, kOnDiscard, "zephyr.deck.discardCount", &MorrowDeck::Discard);
  pile.touchArea.Add<ZephyrInspectablePile>().pileType = ZephyrInspectablePile::PileType::Discard;
}

/// Returns the place of the explanation.
Box AddPresentArea(MorrowDeck& deck, Box stage) {
  const Box outline = AddPlace(stage, "Present", kPresented);
  outline.Backed({Tone::Ground, 0.4F}).Outlined(Tone::Line, 2).Rounded(kCardCorner);
  outline.Column().Pad(kPageMargin).Centered().Lead("zephyr.deck.empty").Tinted(Tone::Muted);
  deck.presentArea = AddSpot(outline, "Top", kCardSize);

  const Box side = AddSpot(stage, "Verbose", kExplanationSize, kExplanationAt);
  // The verbose switch fades the side and an exchange fades the panel inside it, so neither
  // overrides the other's opacity.
  deck.verboseInfoArea = side.Stack().Named("Panel");
  const Box hint = AddSpot(stage, "SmartPolitics", {365, 122}, {-372, -144}).Card().Outlined(Tone::Accent);
  hint.Align(Anchor::MiddleLeft).Text("zephyr.deck.smartPolitics");
  // The hint is hidden only after its fade; without that delay it would vanish at once.
  Animate(deck)
      .Flag(MorrowDeck::verboseParam, {Fade(side, 1).Over(kShowSeconds)}, {Fade(side, 0).Over(kHideSeconds)})
      .Flag(MorrowDeck::smartPoliticsParam, {Show(hint), Fade(hint, 1).Over(kShowSeconds)},
            {Fade(hint, 0).Over(kHideSeconds), Hide(hint).After(kHideSeconds)});
  return side;
}

/// Picks the row or the tall arrangement, whichever shows the table larger in the room, and scales it to fit.
class PlaymatArrangement : public runtime::UIComponent {
 public:
  Ref<runtime::RectTransform> row;
  Ref<runtime::RectTransform> explanation;

 private:
  void OnEnable() override {
    UIComponent::OnEnable();
    arrange();
  }
  // The room is the parent's size, which can change while this rect's own size stays the same, so
  // it is checked every frame.
  void Update() override { arrange(); }
  void OnRectSizeChanged() override { arrange(); }

  void arrange() {
    runtime::RectTransform& rect = rectTransform();
    const Vector2 room = rect.ParentRect() ? rect.ParentRect()->Size() : Vector2();
    // BuildPlaymat sets both references after it adds the component, so an early call may find
    // them empty. A room without size would give a scale of zero or less.
    if (room.x <= 0 || room.y <= 0 || !row || !explanation) return;
    const auto fit = [room](Vector2 size) { return std::min(room.x / size.x, room.y / size.y); };
    // A margin keeps a room near the balance from switching back and forth.
    constexpr float kTallGain = 1.05F;
    // The tall arrangement has to be over 5 percent larger. A room of 1200 by 900 gives the row
    // min(1.07, 2.09) = 1.07 and the tall one min(1.67, 1.36) = 1.36, so it is tall; 1600 by 700
    // gives 1.43 against 1.06 and keeps the row.
    const bool tall = fit(kTallStageSize) > fit(kStageSize) * kTallGain;
    rect.SetSizeDelta(tall ? kTallStageSize : kStageSize);
    rect.SetLocalScale(Vector3(fit(tall ? kTallStageSize : kStageSize)));
    row->SetAnchoredPosition(tall ? kTallOffset : Vector2());
    explanation->SetSizeDelta(tall ? kTallExplanationSize : kExplanationSize);
    explanation->SetAnchoredPosition(tall ? kTallExplanationAt : kExplanationAt);
  }
};

void AddVariantReminder(Box table) {
  const Box reminder =
      table.Row().Named("VariantReminder").Width(300).Pin(Anchor::LowerRight, {-kPageMargin, kGap});
  reminder.Icon("waves").Tinted(Tone::Accent);
  reminder.Caption("zephyr.deck.variantReminder").Grow();
  // On the table and not on the reminder, so that hiding the reminder would not stop the
  // component.
  table.Add<ZephyrVariantReminder>().reminderObject = reminder;
}

}  // namespace

// Two animators are at work: the deck's moves the cards, and the canvas's, which is returned,
// shows and hides the table.
runtime::Animator& BuildPlaymat(SceneObject& scene) {
  // The deck stays active while its table is hidden, so that it can be found and built during the set-up.
  const Box canvas = ScreenCanvas(scene, "Playmat", shell::Orders::kPages).InPalette(kLook.palette);
  const Box holder = canvas.Stack().Named("MorrowDeck");
  holder.Object().SetTag(Finder::TAG);
  auto& deck = holder.Add<MorrowDeck>();
  deck.anim = holder.Animated();
  deck.templateOf = CardTemplate;

  const Box table = holder.Stack().Named("Table").Hidden();
  const Box room =
      table.Stack().Named("Room").Stretch(runtime::RectOffset::Symmetric(kPageMargin, kControlsHeight));
  // The nested boxes keep the movements apart: the arrival moves and scales the room, the
  // arrangement scales the frame and shifts the row, and the card clips work inside the row.
  const Box frame = AddSpot(room, "Stage", kStageSize);
  auto& arrangement = frame.Add<PlaymatArrangement>();
  const Box stage = AddSpot(frame, "Row", kStageSize);
  arrangement.row = *runtime::RectTransform::Of(stage.Object());
  AddDeckPile(deck, stage);
  AddDiscardPile(deck, stage);
  const Box explanation = AddPresentArea(deck, stage);
  AnimateDeck(deck, stage);
  arrangement.explanation = *runtime::RectTransform::Of(explanation.Object());
  AddVariantReminder(table);

  // The table is opaque halfway, at 0.7 s, but takes no input until it has settled at 1.4 s. On
  // the way out input stops first, and the table is hidden once it has faded.
  constexpr float kArrivalSeconds = 1.4F;
  Animate(canvas).Flag(
      ZephyrScreenController::activeParam,
      {Show(table), AcceptInput(table, true).From(false).After(kArrivalSeconds),
       Fade(table, 1).Over(kArrivalSeconds / 2), Scale(room, 1).From(0.85F).Over(kArrivalSeconds),
       Slide(room, {}).From({0, -90}).Over(kArrivalSeconds)},
      {AcceptInput(table, false), Fade(table, 0).Over(kHideSeconds), Hide(table).After(kHideSeconds)});
  return canvas.Animated();
}

}  // namespace zephyr

/*
 * Builds the scene objects of the Morrow cards: the full card with face and back, a small tile,
 * and a panel that explains the card. CardTemplate is the way in. It makes the three as templates
 * on the first request for a card id, hangs the tile and the explanation on the full card's
 * MorrowCard, and returns the same template from then on. Card and tile share their drawing code
 * and differ in the Measures passed to it.
 */
#include "companions/zephyr/screens/cards.h"

#include "companions/zephyr/deck/concord_churn.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "runtime/scene/templates.h"

namespace zephyr {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate, runtime::Ease;
using Card = MorrowDeckDefinition::Card;

// A card turns in two halves, so a whole turn takes 0.32 seconds.
constexpr float kHalfFlipSeconds = 0.16F;

/// A card is drawn at two sizes.
struct Measures {
  // Also sets the gaps and the corner radii, which are multiples of it: 12 gives the face a radius
  // of 18 and the picture one of 9.
  float padding;
  float artHeight;
  float nameSize;
  float symbolSize;
  float numberSize;
  float ruleSize;
};
constexpr Measures kFullSize{12, 180, 28, 56, 26, 19};
constexpr Measures kTileSize{8, 84, 17, 30, 15, 14};

/// The number stands a quarter of its size clear of the picture, at either size of card.
Box AddAmount(Box parent, Symbol symbol, std::optional<int> amount, float symbolSize, float numberSize) {
  const Box pair = parent.Row(numberSize / 4);
  // Without an amount, the symbol stands alone.
  if (amount) {
    pair.Strong(Literal(std::to_string(*amount))).FontSize(numberSize);
  }
  pair.Art(ArtOf(symbol)).Size(symbolSize, symbolSize);
  return pair;
}

/// Returns the room below the name.
Box AddFace(Box face, const Card& card, const Measures& measures) {
  // What is printed on the card comes from the design, but the squall comes from the copy, so two
  // cards of one design may differ in it.
  const CardDesign& design = *card.design;
  face.Pad(measures.padding).Backed(Tone::Raised, Tone::Panel).Rounded(measures.padding * 1.5F);
  // A card with any marker is outlined in the accent colour, in both sizes.
  face.Outlined(design.marker == CardMarker::None ? Tone::Line : Tone::Accent, 2);

  const Box picture = face.Stack().Height(measures.artHeight);
  picture.Picture(design.Art()).Named("Art").Rounded(measures.padding * 0.75F);
  AddAmount(picture, Symbol::Squall, card.copy->squall, measures.numberSize * 1.2F, measures.numberSize)
      .Named("Squall")
      .Pad(measures.padding * 0.75F, 2)
      .Backed({Tone::Ground, 0.8F})
      .Rounded(kRound)
      .Pin(Anchor::UpperRight, {-4, -4});

  face.Heading(Key(design.NameKey())).FontSize(measures.nameSize).Centered().OneLine().ShrinksTo(14);
  return face.Column(measures.padding).Centered().Grow();
}

// Shows the gains as symbols, or the rule as text if the design has none.
void AddEffect(Box room, const CardDesign& design, const Measures& measures) {
  if (design.gains.empty()) {
    room.Text(Key(design.RuleKey())).FontSize(measures.ruleSize);
    return;
  }
  const Box gains = room.Row(measures.padding);
  for (const auto& [symbol, amount] : design.gains) {
    // A single gain drops its number: an amount of 1 shows the symbol alone, and 3 shows "3"
    // beside it.
    AddAmount(gains, symbol, amount > 1 ? std::optional(amount) : std::nullopt, measures.symbolSize,
              measures.numberSize);
  }
}

/// The pile of charters and the row beside it, of which the picked two light up.
void AddChurn(ConcordChurn& churn, Box room) {
  const Box decoration = room.Column(12).Centered().Named("Picks");
  churn.decorationContainer = decoration;
  const Box row = decoration.Row(6);
  // Shared by the pile and the row, so that they match in size. The animator that each charter
  // gets lets one light up without the others.
  const auto addCharter = [&row](Tone tone) {
    const Box charter = row.Stack().Size(36, 50).Backed(tone).Rounded(5);
    charter.Animated();
    return charter;
  };

  const Box pile = addCharter(Tone::Muted);
  pile.Icon("layers").Tinted(Tone::Ground);
  // When the flag is set, the pile jumps to 1.2 times its size and settles in 0.4 seconds. Without
  // the flag it rests at 1.
  Animate(pile).Flag(ConcordChurn::replaceAnimParam, {Scale(pile, 1).From(1.2F).Over(0.4F)},
                     {Scale(pile, 1)});
  churn.deckAnimator = pile.Animated();
  // Places are numbered from 1 for display, so place 1 is entry 0 of rowAnimators.
  for (int place = 1; place <= ConcordChurn::kRowLength; ++place) {
    const Box charter = addCharter(Tone::Line).TintedWhen(ConcordChurn::replaceAnimParam, Tone::Accent);
    charter.Strong(Literal(std::to_string(place)))
        .Centered()
        .TintedWhen(ConcordChurn::replaceAnimParam, Tone::Ground);
    // A replaced charter opens from no width to its full width, and clearing the flag brings it
    // back to its normal scale.
    Animate(charter).Flag(ConcordChurn::replaceAnimParam,
                          {Stretch(charter, {1, 1, 1}).From({0, 1, 1}).Over(0.4F, Ease::OutBack)},
                          {Scale(charter, 1)});
    churn.rowAnimators.emplace_back(charter.Animated());
  }
  churn.instructionText = decoration.Text().FontSize(kFullSize.ruleSize);
}

// Squeezes the sides to no width, swaps them at 0.16 seconds while nothing can be seen, and widens
// them again until 0.32. Showing `from` and hiding `to` at the start makes the turn look right
// whichever side was up before.
runtime::Clip Flip(Box sides, Box from, Box to) {
  return {Show(from),
          Hide(to),
          Stretch(sides, {0, 1, 1}).Over(kHalfFlipSeconds, Ease::InQuad),
          Hide(from).After(kHalfFlipSeconds),
          Show(to).After(kHalfFlipSeconds),
          Stretch(sides, {1, 1, 1}).After(kHalfFlipSeconds).Over(kHalfFlipSeconds, Ease::OutQuad)};
}

// Has a face but no back and no MorrowCard, so a tile cannot be turned.
SceneObject& BuildTile(SceneObject& parent, const Card& card) {
  const Box tile = AddSpot(parent, card.design->key, MorrowCard::kTileSize);
  AddEffect(AddFace(tile.Column(4), card, kTileSize), *card.design, kTileSize);
  return tile;
}

SceneObject& BuildExplanation(SceneObject& parent, const CardDesign& design) {
  const Box holder = Box(parent).Column().Named("Explanation").Stretch().Align(Anchor::MiddleLeft);
  const Box panel = holder.Card().Pad(kWideGap).Tinted({Tone::Panel, 0.9F});
  panel.Text(Key(design.VerboseKey())).FontSize(19);
  // Cards without a marker get a closing line that the marked ones lack.
  if (design.marker == CardMarker::None) {
    panel.Divider();
    panel.Text("zephyr.card.taken").Tinted(Tone::Muted);
  }
  return holder;
}

SceneObject& BuildCard(SceneObject& parent, const Card& definition) {
  const CardDesign& design = *definition.design;
  // The card starts hidden, so whoever uses the template has to show it.
  const Box root = AddSpot(parent, design.key, kCardSize).Hidden();
  auto& card = root.Add<MorrowCard>();
  card.cardId = definition.copy->id;
  card.cardKey = design.NameKey();
  card.isSmartPolitics = design.smartPolitics;

  const Box sides = root.Stack().Named("Sides");
  const Box face = sides.Column(12).Named("Face");
  const Box room = AddFace(face, definition, kFullSize);
  face.Shadowed();
  // The charters take the place of the effect, so a churn card shows neither gains nor the rule
  // text here. The other markers keep their effect and add a behaviour below.
  if (design.marker == CardMarker::Churn) {
    AddChurn(root.Add<ConcordChurn>(), room);
  } else {
    AddEffect(room, design, kFullSize);
  }
  if (design.marker == CardMarker::Replace) {
    root.Add<ReplaceMorrow>();
  } else if (design.marker == CardMarker::Reshuffle) {
    root.Add<ReshuffleMorrow>();
  }

  const Box back = AddCardBack(sides).Hidden();
  // Drawing turns the card from back to face, and turning down does the reverse. Undo goes
  // straight to the resting state, which also resets the scale, so a turn cut short leaves no
  // narrowed card. All three can start from any state.
  Animate(root).Layer(runtime::AnimatorLayer()
                          .State("FaceUp", {Show(face), Hide(back), Scale(sides, 1)})
                          .State("TurningUp", Flip(sides, back, face))
                          .State("TurningDown", Flip(sides, face, back))
                          .GoFromAny("TurningUp", {Triggered(MorrowDeck::drawParam)})
                          .GoFromAny("FaceUp", {Triggered(MorrowDeck::undoParam)})
                          .GoFromAny("TurningDown", {Triggered(MorrowDeck::turnDownParam)}));
  return root;
}

}  // namespace

Box AddCardBack(Box parent) {
  const Box back = parent.Stack().Named("Back");
  back.Picture("art/zephyr/cards/back").Rounded(kCardCorner);
  return back;
}

// Keyed by the id of the copy and not by the design, because the id and the squall are built into
// the card.
SceneObject& CardTemplate(const Card& card) {
  using runtime::MakeTemplate;
  struct Templates {
    std::map<int, Ref<SceneObject>> byId;
  };
  // Creates an empty entry for a new id, which is filled through the reference. Entries of a map
  // stay in place when others are added, so the reference remains good.
  Ref<SceneObject>& made = Static<Templates>().byId[card.copy->id];
  if (!made) {
    made = MakeTemplate([&](SceneObject& parent) -> SceneObject& { return BuildCard(parent, card); });
    // The full card must exist by now, since its MorrowCard is what holds the two other templates.
    MorrowCard& behaviour = *made->GetComponent<MorrowCard>();
    behaviour.UIVersion =
        MakeTemplate([&](SceneObject& parent) -> SceneObject& { return BuildTile(parent, card); });
    behaviour.Verbose = MakeTemplate(
        [&](SceneObject& parent) -> SceneObject& { return BuildExplanation(parent, *card.design); });
  }
  return *made;
}

}  // namespace zephyr

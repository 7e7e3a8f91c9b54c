/*
 * Builds the kit's pressable controls from shared steps. A builder makes a child object, gives it
 * a ControlLook, registers its caption, mark or glyph with that look as surfaces and inks, and
 * lets Finish add the Button or Toggle that the look then watches. State colours are handed to the
 * look in plain and chosen pairs. Radios, pills, tabs and the card and row toggles then join a
 * ToggleGroup, while a checkbox or switch without words may take over the pointer of its row.
 */
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/events/execute_events.h"
#include "theme/kit/making.h"

namespace theme {
namespace {

using namespace making;
using runtime::Button, runtime::Toggle;

constexpr float kButtonPadding = 20;
constexpr float kShortestButton = 104;
constexpr float kMarkGap = 12;
constexpr float kMarkSize = 22;
constexpr Vector2 kSwitchSize{44, 24};
constexpr float kKnobSize = 18;
constexpr float kUnderlineHeight = 3;
constexpr float kTickSize = 30;
constexpr float kTickGlyph = 22;
constexpr float kTickInset = 6;

constexpr Colors kAccented{{Tone::Accent}, Tone::Ground};
constexpr Colors kRaised{{Tone::Raised, Tone::Line}};
constexpr Coat kCard{Tone::Panel, Tone::Line};
constexpr Coat kChosenCard{Tone::Raised, Tone::Accent};

// AddControl makes the look watch the new control. For a Toggle the chosen colours then follow its
// on state and its click gets the tick sound; a Button keeps the settings that the look came with.
template <class Control>
Widget<Control> Finish(ControlLook& look) {
  const Widget<Control> control = AddControl<Control>(look);
  if constexpr (std::same_as<Control, Toggle>) {
    look.SetChoice(ControlLook::Choice::WhileOn);
    look.sound = runtime::Sounds::kTick;
  }
  return control;
}

// The search upwards happens once, at build time, so Exclusive has to be called on a container
// before its toggles are added. A group that arrives later is not picked up here.
ToggleWidget InGroup(ToggleWidget toggle) {
  toggle->SetGroup(toggle->GetComponentInParent<runtime::ToggleGroup>());
  return toggle;
}

// The row is at once the control, its background and the parent of the caption. The two Colors are
// split here: their surfaces go to AddLook and their inks to the caption.
template <class Control>
Widget<Control> Captioned(SceneObject& parent, const Words& words, float radius, Colors plain,
                          Colors chosen) {
  const Box row = AsRow(Child(parent, words.NameOr("Button")), kSmallGap).Pad(kButtonPadding, 0).Centered();
  ControlLook& look = AddLook(row, radius, plain.surface, chosen.surface);
  look.AddInk(AddCaption(row, TextRole::Strong, words), plain.ink, chosen.ink);
  return Finish<Control>(look);
}

/// Keeps a button with a short caption from looking stubby. A longer caption outvotes it.
class ShortButtonFloor : public runtime::UIComponent, public runtime::ILayoutElement {
  // With 20 of padding on both sides, a caption 50 wide asks for 90, so the 104 wins; one 100 wide
  // asks for 140 and gets it.
  runtime::LayoutSize MeasureWidth() override { return {.preferred = kShortestButton}; }
  runtime::LayoutSize MeasureHeight(float /*width*/) override { return {}; }
};

ButtonWidget AddButton(SceneObject& parent, const Words& words, Colors plain, Colors chosen) {
  const ButtonWidget button = Captioned<Button>(parent, words, kControlRadius, plain, chosen);
  button.Add<ShortButtonFloor>();
  return button;
}

// The innermost braces make the Shade, so 0.85 belongs to Tone::Raised and is not taken for the
// coat's second shade. The plain ink stays at its default, Tone::Text.
template <class Control>
Widget<Control> AddPill(SceneObject& parent, const Words& words) {
  return Captioned<Control>(parent, words, kRound, {{{Tone::Raised, 0.85F}}}, kAccented);
}

template <class Control>
Widget<Control> AddTab(SceneObject& parent, const Words& words) {
  const auto tab = Captioned<Control>(parent, words, kControlRadius, {{}, Tone::Muted}, {{}, Tone::Accent});
  runtime::Image& underline = AddImage(Child(tab, "Underline"), kRound);
  // Stretch takes the underline out of the row's flow, so that it does not stand beside the
  // caption. The anchors must follow it: they tie the line to the bottom edge, and the offsets
  // inset it by kGap at both ends and make it 3 high.
  Box(underline.sceneObject()).Stretch();
  underline.rectTransform().SetAnchors({0, 0}, {1, 0});
  underline.rectTransform().SetOffsets({kGap, 0}, {-kGap, kUnderlineHeight});
  tab.Object().template GetComponent<ControlLook>()->AddInk(underline, kClear, Tone::Accent);
  return tab;
}

/// Keeps a card's tick in front of what is put into the card after it.
class TickInFront : public Component {
 public:
  Ref<SceneObject> tick;

 private:
  // AddTick assigns tick after AddComponent has returned, so the reference can still be empty
  // here; the test in bringForward covers that.
  void OnEnable() override { bringForward(); }
  void OnChildrenChanged() override { bringForward(); }
  void bringForward() const {
    if (tick) tick->SetAsLastSibling();
  }
};

/// A tick in the corner of a card while it is chosen, so that a choice reads apart from the ring of the keys
/// and the pad. The card's look colours it, as it does the card's own ink.
void AddTick(ControlLook& look) {
  SceneObject& card = look.sceneObject();
  runtime::Image& disc = AddImage(Child(card, "Chosen"), kRound);
  // Offsets run right and up, so the negative values move the disc 6 left and 6 down, into the
  // card.
  Box(disc.sceneObject()).Size(kTickSize, kTickSize).Pin(Anchor::UpperRight, {-kTickInset, -kTickInset});
  look.AddInk(disc, kClear, Tone::Accent);
  look.AddInk(AddIcon(disc.sceneObject(), "check", kTickGlyph), kClear, Tone::Ground);
  card.AddComponent<TickInFront>().tick = disc.sceneObject();
}

template <class Control>
Widget<Control> AddCard(SceneObject& parent) {
  const Box column = AsColumn(Child(parent, "Card"), kSmallGap).Pad(kGap);
  ControlLook& look = AddLook(column, kCardRadius, kCard, kChosenCard);
  const Widget<Control> card = Finish<Control>(look);
  AddTick(look);
  return card;
}

// Takes the coats of a card but no tick, so a chosen row is told by its coat alone.
template <class Control>
Widget<Control> AddCardRow(SceneObject& parent) {
  const Box row = AsRow(Child(parent, "Row"), kGap).Pad(kGap, 10);
  return Finish<Control>(AddLook(row, kCardRadius, kCard, kChosenCard));
}

/// A toggle that shows its state in a small mark beside a caption that may wrap.
struct MarkedToggle {
  MarkedToggle(SceneObject& parent, const Words& words, Vector2 markSize, float markRadius, Coat off, Coat on)
      : row(AsRow(Child(parent, words.NameOr("Toggle")), GapBeside(words))),
        look(AddLook(row)),
        mark(AddImage(Child(row, "Mark"), markRadius)) {
    Box(mark.sceneObject()).Size(markSize.x, markSize.y);
    mark.SetBorder(2, Color::Clear());
    look.AddSurface(mark, off, on);

    runtime::Label& caption = AddCaption(row, TextRole::Body, words);
    caption.SetWrap(runtime::TextWrap::Wrap);
    look.AddInk(caption, Tone::Text, Tone::Text);
    // Mark, gap and right padding come to at least kTarget, however short the caption. A checkbox
    // with words uses 22 + 12 = 34, and the padding adds whatever kTarget has beyond that; max
    // keeps it from going negative beside a wide mark.
    row.Pad({.right = std::max(kTarget - markSize.x - GapBeside(words), 0.0F),
             .top = kSmallGap,
             .bottom = kSmallGap});
  }

  /// Without words the mark keeps no room for them, so that it meets the edge of the row that it ends.
  static float GapBeside(const Words& words) { return words.IsBlank() ? 0 : kMarkGap; }

  void AddDot(Vector2 place, float size, Shade off, Shade on) const {
    runtime::Image& dot = AddImage(Child(mark.sceneObject(), "Dot"), kRound);
    dot.rectTransform().Pin({0.5F, 0.5F}, {size, size}, place);
    look.AddInk(dot, off, on);
  }

  // Keep this order: members are initialised as they are declared, and both look and mark are made
  // from row.
  Box row;
  ControlLook& look;
  runtime::Image& mark;
};

/// Hands what the pointer does on a row to the toggle in it, so that the words beside a toggle flip it as the
/// toggle itself does. The row's other controls still take what falls on them.
class PassesToToggle : public runtime::EmptyImage,
                       public runtime::IPointerDownHandler,
                       public runtime::IPointerUpHandler,
                       public runtime::IPointerClickHandler {
 public:
  Ref<Toggle> toggle;

 private:
  // Handler is deduced from the member pointer, so one function serves all three interfaces.
  // Without a toggle the event is dropped.
  template <class Handler>
  void pass(void (Handler::*method)(runtime::PointerEventData&), runtime::PointerEventData& event) const {
    if (toggle) runtime::ExecuteEvents::Execute(toggle->sceneObject(), method, event);
  }

  void OnPointerDown(runtime::PointerEventData& event) override {
    pass(&runtime::IPointerDownHandler::OnPointerDown, event);
  }
  void OnPointerUp(runtime::PointerEventData& event) override {
    pass(&runtime::IPointerUpHandler::OnPointerUp, event);
  }
  void OnPointerClick(runtime::PointerEventData& event) override {
    pass(&runtime::IPointerClickHandler::OnPointerClick, event);
  }
};

/// A toggle without words of its own, put in a row, has its words beside it: the row takes the pointer for
/// it.
ToggleWidget LendRow(ToggleWidget toggle, SceneObject& parent, const Words& words, bool inRow) {
  // The first wordless toggle in a row gets its pointer. A later one finds PassesToToggle already
  // there and leaves it as it is.
  if (words.IsBlank() && inRow && !parent.GetComponent<PassesToToggle>()) {
    parent.AddComponent<PassesToToggle>().toggle = toggle.Object().GetComponent<Toggle>();
  }
  return toggle;
}

}  // namespace

ButtonWidget Container::Primary(const Words& words) const {
  return AddButton(*inside, words, kAccented, kAccented);
}

ButtonWidget Container::Secondary(const Words& words) const {
  return AddButton(*inside, words, kRaised, {kChosenCard, Tone::Accent});
}

// Calls Captioned directly, without the ShortButtonFloor that AddButton adds, so it may be
// narrower than 104.
ButtonWidget Container::Quiet(const Words& words) const {
  return Captioned<Button>(*inside, words, kControlRadius, {{}, Tone::Accent}, {{Tone::Raised}, Tone::Accent})
      .Pad(kGap, 0);
}

ButtonWidget Container::Danger(const Words& words) const {
  constexpr Colors kAlarming{{Tone::Bad}, Tone::Ground};
  return AddButton(*inside, words, kAlarming, kAlarming);
}

ButtonWidget Container::IconButton(std::string_view icon) const {
  SceneObject& object = Child(*inside, std::string(icon));
  ControlLook& look = AddLook(object, kRound, {}, {Tone::Raised});
  runtime::Label& glyph = AddIcon(object, icon, 24);
  glyph.sceneObject().SetName(std::string(kCaptionName));
  look.AddInk(glyph, Tone::Text, Tone::Accent);
  return Finish<Button>(look).Size(kTarget, kTarget);
}

ButtonWidget Container::CardButton() const { return AddCard<Button>(*inside); }

ButtonWidget Container::RowButton() const { return AddCardRow<Button>(*inside); }

ButtonWidget Container::PillButton(const Words& words) const { return AddPill<Button>(*inside, words); }

ToggleWidget Container::Checkbox(const Words& words) const {
  const MarkedToggle toggle(*inside, words, Vector2(kMarkSize), 6, {kClear, Tone::Muted},
                            {Tone::Accent, Tone::Accent});
  toggle.look.AddInk(AddIcon(toggle.mark.sceneObject(), "check", 18), kClear, Tone::Ground);
  return LendRow(Finish<Toggle>(toggle.look), *inside, words, flowOf(*inside) == runtime::kHorizontal);
}

ToggleWidget Container::Switch(const Words& words) const {
  const MarkedToggle toggle(*inside, words, kSwitchSize, kRound, {Tone::Line}, {Tone::Accent});
  // Half of what the width has beyond the height: (44 - 24) / 2 = 10. A knob of 18 centred there
  // reaches 19 from the middle, 3 short of the track's end at 22, which matches the (24 - 18) / 2
  // = 3 above and below it.
  const float travel = (kSwitchSize.x - kSwitchSize.y) / 2;
  // Nothing moves: of the two dots, one is clear while the other has its colour.
  toggle.AddDot({-travel, 0}, kKnobSize, Tone::Muted, kClear);
  toggle.AddDot({travel, 0}, kKnobSize, kClear, Tone::Ground);
  return LendRow(Finish<Toggle>(toggle.look), *inside, words, flowOf(*inside) == runtime::kHorizontal);
}

// The fill of the mark stays clear in both states, so the choice shows in the coat's second shade
// and the dot.
ToggleWidget Container::Radio(const Words& words) const {
  const MarkedToggle toggle(*inside, words, Vector2(kMarkSize), kRound, {kClear, Tone::Muted},
                            {kClear, Tone::Accent});
  toggle.AddDot({}, 12, kClear, Tone::Accent);
  return InGroup(Finish<Toggle>(toggle.look));
}

ToggleWidget Container::Pill(const Words& words) const { return InGroup(AddPill<Toggle>(*inside, words)); }

ToggleWidget Container::Tab(const Words& words) const { return InGroup(AddTab<Toggle>(*inside, words)); }

ToggleWidget Container::CardToggle() const { return InGroup(AddCard<Toggle>(*inside)); }

ToggleWidget Container::RowToggle() const { return InGroup(AddCardRow<Toggle>(*inside)); }

}  // namespace theme

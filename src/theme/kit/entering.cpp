/*
 * Builds the controls for entering values: stepper, slider, dropdown and the text fields. Their
 * visible parts are made as child objects and then assigned to the component that drives them. The
 * number, password and multi-line fields start as a plain Field and adjust the result. Behind a
 * field, beginField makes the object with its look, and finishField fills in the text, placeholder
 * and caret of an input component on that same object.
 */
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/canvas_group.h"
#include "storage/localization/text_localizers.h"
#include "theme/kit/making.h"

namespace theme {
namespace {

using namespace making;
using runtime::RectOffset;

constexpr Coat kField{Tone::Ground, {Tone::Muted, 0.45F}};
constexpr Coat kFocusedField{Tone::Ground, Tone::Accent};
constexpr float kFieldPadding = 14;
constexpr float kTextAreaPadding = 10;
constexpr float kUsualWidth = 220;
constexpr float kNarrowestWidth = 120;
constexpr float kNumberWidth = 56;
constexpr float kHandleSize = 22;
constexpr float kTrackHeight = 6;
// Items are at least kTarget high, so a list of this height shows fewer than six and a half at
// once, its padding taking some of the room.
constexpr float kTallestList = 6.5F * kTarget;
constexpr float kSteppingTint = 0.22F;
constexpr float kSteppingIconSize = 24;
constexpr float kSteppingIconInset = 10;

// Gives a minimum of 120 and a preferred width of 220, so the control can give way in a narrow
// row.
void AskForUsualWidth(SceneObject& object) {
  object.GetOrAddComponent<runtime::LayoutElement>().SetWidth({kNarrowestWidth, kUsualWidth});
}

/// The list stays switched off: the dropdown opens copies of it.
runtime::RectTransform& AddListTemplate(Box dropdown) {
  const Box list = dropdown.Column().Named("Template").Hidden().Stretch().Pad(6);
  // Stretch has taken the list out of the dropdown's row. This replaces the stretched rectangle
  // with one of fixed size at the middle of the dropdown's lower edge.
  list.Rectangle().Pin({0.5F, 0}, {kUsualWidth, kTallestList});
  list.Backed(Tone::Raised).Outlined(Tone::Line).Rounded(kControlRadius + 2).Shadowed({.blur = 24});

  const Box item = AsRow(Child(list.Scroll(0).Content(), "Item"), kSmallGap).Pad(10, 0);
  ControlLook& look = AddLook(item, kControlRadius - 2, {}, {Tone::Line});
  look.AddInk(AddCaption(item, TextRole::Body, {}), Tone::Text, Tone::Text);
  item.OneLine().CaptionLabel().Grow();
  AddControl<runtime::Toggle>(look).Sound(runtime::Sounds::kTick)->checkmark =
      item.Icon("check", 18).Tinted(Tone::Accent);
  // The highlight follows the focus rather than the toggle's state, which the checkmark shows.
  look.SetChoice(ControlLook::Choice::WhileFocused);
  return list.Rectangle();
}

}  // namespace

// The parts stand in the order they are made: the minus button, the number, the plus button.
Widget<NumberStepper> Container::Stepper(int min, int max) const {
  const Box row =
      Row(0).Named("Stepper").Centered().Backed(Tone::Raised).Outlined(Tone::Line).Rounded(kRound);
  auto& stepper = row.Add<NumberStepper>();
  const auto addButton = [&](std::string_view icon, int steps) {
    return row.IconButton(icon).Sound(runtime::Sounds::kTick).OnClick(stepper, &NumberStepper::Step, steps);
  };
  stepper.decrease = addButton("remove", -1);
  // The name lets Element::caption() find the number as the stepper's own text.
  stepper.number = row.Strong().Named(std::string(kCaptionName)).FontSize(20).Centered().ShrinksTo(12);
  // Minimum and preferred width are equal, so the buttons do not shift as the number gains or
  // loses digits.
  stepper.number->sceneObject().AddComponent<runtime::LayoutElement>().SetWidth(
      {kNumberWidth, kNumberWidth, 1});
  // Keeps the number's weight of 1 from counting for the whole row, which would then grow within
  // its parent.
  row.Add<runtime::LayoutElement>().SetFlexibleWidth(0);
  stepper.increase = addButton("add", 1);
  stepper.SetRange(min, max);
  return Widget<NumberStepper>(stepper);
}

Widget<runtime::Slider> Container::Slider(float min, float max) const {
  SceneObject& object = Child(*inside, "Slider");
  ControlLook& look = AddLook(object);
  AskForUsualWidth(object);

  const auto track = Box(object).Shape(Tone::Line, kRound).Named("Track");
  track.Rectangle().SetAnchors({0, 0.5F}, {1, 0.5F});
  // The anchors span the full width, so the negative delta shortens the track by one handle: 220
  // wide gives 198, with 11 free at either end. A handle centred on an end of the track then stops
  // flush with the control's edge.
  track.Rectangle().SetSizeDelta({-kHandleSize, kTrackHeight});
  const auto fill = track.Shape(Tone::Accent, kRound).Named("Fill");
  runtime::Image& handle = AddImage(Child(track, "Handle"), kRound);
  // The handle is stretched over the track's height of 6, and 16 more makes it 22 high.
  handle.rectTransform().SetSizeDelta({kHandleSize, kHandleSize - kTrackHeight});
  handle.SetShadow(runtime::Shadow{.offset = {0, -1}, .blur = 6});
  look.AddSurface(handle, {Tone::Accent}, {});

  const auto slider = AddControl<runtime::Slider>(look).Sound(runtime::Sounds::kTick);
  slider->fillRect = fill;
  slider->handleRect = handle.rectTransform();
  slider->SetRange(min, max);
  return slider;
}

Widget<runtime::Dropdown> Container::Dropdown(std::vector<std::string> optionKeys) const {
  const Box row = AsRow(Child(*inside, "Dropdown"), kSmallGap).Pad({.left = kGap, .right = 10});
  ControlLook& look = AddLook(row, kControlRadius, {Tone::Raised, Tone::Line}, kFocusedField);
  AskForUsualWidth(row);
  look.AddInk(AddCaption(row, TextRole::Strong, {}), Tone::Text, Tone::Text);
  row.Icon("expand_more").Tinted(Tone::Muted);

  const auto dropdown = AddControl<runtime::Dropdown>(look).OneLine();
  // The growing caption pushes the arrow to the right end.
  dropdown->captionText = dropdown.CaptionLabel().Grow();
  // The caption's weight must not make the dropdown itself grow.
  row.Object().GetComponent<runtime::LayoutElement>()->SetFlexibleWidth(0);
  dropdown->listTemplate = AddListTemplate(row);
  if (!optionKeys.empty()) {
    // The options are added before the localizer takes the keys, because the move leaves the
    // vector without them.
    dropdown->AddOptions(optionKeys);
    row.Add<Tessel::utils::localization::RichTextDropdownLocalizer>(std::move(optionKeys));
  }
  return dropdown;
}

Widget<runtime::PlainInputField> Container::NumberField(const Words& hint, int min, int max) const {
  const auto field = Field(hint);
  auto& stepper = field.Add<NumberFieldStepper>();
  stepper.field = *field;
  stepper.SetRange(min, max);
  // Covers the whole field and stays hidden until switched on through the stepper's steppingMark.
  const Box mark = Box(field.Object()).Stack().Named("Stepping").Hidden();
  mark.Shape({Tone::Accent, kSteppingTint}, kControlRadius);
  mark.Icon("unfold_more", kSteppingIconSize)
      .Pin(Anchor::MiddleRight, {-kSteppingIconInset, 0})
      .Tinted(Tone::Accent);
  stepper.steppingMark = mark.Object();
  return field;
}

Widget<runtime::PlainInputField> Container::PasswordField(const Words& hint) const {
  const auto field = Field(hint);
  field->SetPassword(true);
  return field;
}

Widget<runtime::PlainInputField> Container::TextArea(const Words& hint, int lines) const {
  const auto field = Field(hint);
  field->SetLineType(runtime::InputField::LineType::MultiLineNewline);
  // Placeholder and typed text get the same settings, so that the hint stands where typing will
  // begin.
  for (const Ref<runtime::Label>& label : {field->textComponent, field->placeholder.As<runtime::Label>()}) {
    label->SetAlignment(Anchor::UpperLeft);
    label->SetWrap(runtime::TextWrap::Wrap);
    // Lifts the limit of one line that finishField put on the placeholder.
    label->SetMaxLines(0);
  }
  // The parent is the text area made in finishField, which had no padding above and below.
  field->textComponent->rectTransform().ParentRect()->Stretch(
      RectOffset::Symmetric(kFieldPadding, kTextAreaPadding));

  const runtime::TextStyle& style = field->textComponent->Style();
  // Room for the given number of lines plus the padding above and below. Three lines of size 16 at
  // a line height of 1.25 take 60, and 2 * 10 more makes 80.
  return field.Height(static_cast<float>(lines) * style.size * style.lineHeight + 2 * kTextAreaPadding);
}

SceneObject& Container::beginField(const Words& hint) const {
  SceneObject& object = Child(*inside, hint.NameOr("Field"));
  // AddLook sets a press sound, which is cleared so that a field makes none.
  AddLook(object, kControlRadius, kField, kFocusedField).sound.clear();
  AskForUsualWidth(object);
  return object;
}

// The object must already carry the ControlLook and Image from beginField, as both are used here
// without a check.
void Container::finishField(runtime::InputField& field, const Words& hint) {
  const Box area =
      Box(field.sceneObject()).Stack().Named("Text Area").Stretch(RectOffset::Symmetric(kFieldPadding, 0));
  // Negative padding widens the mask by 2 at the left and right, so a caret at the very edge of
  // the text is not cut off.
  area.Add<runtime::RectMask>().SetPadding(RectOffset::Symmetric(-2, 0));

  auto& caret = Child(area, "Input Caret").AddComponent<runtime::InputCaret>();
  Widget<runtime::InputCaret>(caret).Tinted(Tone::Accent)->SetRaycastTarget(false);
  caret.field = field;
  field.caret = caret;
  field.placeholder = area.Text(hint).Named("Placeholder").Tinted(Tone::Muted).OneLine();
  field.textComponent = area.Text();

  ControlLook& look = *field.GetComponent<ControlLook>();
  field.targetGraphic = field.GetComponent<runtime::Image>();
  look.Watch(field);
  // The accented outline of kFocusedField thus shows while the field has the focus.
  look.SetChoice(ControlLook::Choice::WhileFocused);
}

}  // namespace theme

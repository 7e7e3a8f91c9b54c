/*
 * Drives text fields with clicks, key presses and the clipboard, and checks the text, the events
 * and what is drawn. The fixture writes the three events of one field into a single list, so a
 * test checks their order as well as their number. A second, multi-line field gives the focus
 * somewhere else to go.
 */
#include "kit_test_base.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/events/event_system.h"

namespace theme {
namespace {

using ::testing::ElementsAre;

class FieldTest : public KitTest {
 protected:
  FieldTest() {
    field.onValueChanged.AddListener(&field,
                                     [this](const std::string& text) { events.push_back("change " + text); });
    field.onSubmit.AddListener(&field,
                               [this](const std::string& text) { events.push_back("submit " + text); });
    field.onEndEdit.AddListener(&field, [this](const std::string& text) { events.push_back("end " + text); });
    RunFrames(2);
  }

  std::vector<std::string> events;
  // The order of these members matters: both fields are built inside the form, so it has to be
  // declared before them.
  Box form = canvas.Column().Width(300).Pin(Anchor::MiddleCenter);
  runtime::InputField& field = *form.Field("generic.ok");
  runtime::InputField& notes = *form.TextArea();
};

TEST_F(FieldTest, TypingChangesItAndEnterSubmitsOnce) {
  Click(field);
  Type("é");
  EXPECT_FALSE(field.placeholder->Enabled());
  Press(KeyCode::Return);
  // Going to the other field after the submit must not submit again: one entry of each kind is
  // expected.
  Click(notes);

  EXPECT_THAT(events, ElementsAre("change é", "submit é", "end é"));
}

TEST_F(FieldTest, CodeRaisesOnlyRealChangesAndLeavingEndsTheEdit) {
  // The field holds one line, so the break is dropped and the event carries "ab". Setting "ab"
  // next changes nothing and raises nothing. The silent call raises no change either, yet its text
  // is what the end of the edit reports.
  field.SetText("a\nb");
  field.SetText("ab");
  field.SetTextWithoutNotify("<b>c");
  Click(field);
  Click(Spot(5, 5));

  EXPECT_THAT(events, ElementsAre("change ab", "end <b>c"));
  EXPECT_EQ(field.textComponent->VisibleText(), "<b>c");
}

TEST_F(FieldTest, KeysMoveSelectAndEraseWholeCharacters) {
  Click(field);
  Type("one two e\u0301🎲");
  // The first press takes the die, the second the e together with its combining accent, although
  // that is two code points.
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  EXPECT_EQ(field.Text(), "one two ");

  // The text goes from "one two " to "one ", then Delete at the start leaves "ne ". Cutting the
  // selected n leaves "e ", and pasting it at the end gives "e n".
  Press(KeyCode::LeftControl, KeyCode::Backspace);
  Press(KeyCode::Home);
  Press(KeyCode::Delete);
  Press(KeyCode::LeftShift, KeyCode::RightArrow);
  Press(KeyCode::LeftControl, KeyCode::X);
  Press(KeyCode::End);
  Press(KeyCode::LeftControl, KeyCode::V);
  EXPECT_EQ(field.Text(), "e n");
  EXPECT_TRUE(field.IsFocused());
}

TEST_F(FieldTest, ValidatorsAndTheLimitAlsoJudgeWhatIsPasted) {
  field.characterLimit = 3;
  // The validators run in order, each on the result of the one before: b becomes B and is then
  // refused by the 0. The refused letter's place is not filled by what follows c.
  field.validators = {[](auto&&, int, char32_t typed) { return runtime::unicode::ToUpper(typed); },
                      [](auto&&, int, char32_t typed) { return typed == U'B' ? 0 : typed; }};
  device->SetClipboardText("ab\nc🎲d");
  Click(field);
  Press(KeyCode::LeftControl, KeyCode::V);

  EXPECT_EQ(field.Text(), "AC");
}

TEST_F(FieldTest, APasswordIsNeitherShownNorCopied) {
  field.SetPassword(true);
  device->SetClipboardText("before");
  Click(field);
  Type("päss");
  Press(KeyCode::LeftControl, KeyCode::A);
  Press(KeyCode::LeftControl, KeyCode::C);

  EXPECT_EQ(field.textComponent->Text(), "••••");
  EXPECT_EQ(device->ClipboardText(), "before");
}

TEST_F(FieldTest, TheCaretStaysInViewAndAClickFindsItsPlace) {
  Click(field);
  Type(std::string(80, 'm'));
  const Rect view = field.rectTransform().ScreenRect();
  const float caret =
      field.textComponent->rectTransform().ScreenRect().x + field.textComponent->Lines().CaretX(80);
  EXPECT_TRUE(view.Contains({caret, view.Center().y}));

  // The pause keeps this click apart from the one that gave the focus, so it just places the
  // caret. The next click follows at once and selects the whole unbroken run.
  RunSeconds(1);
  Click(field);
  EXPECT_NEAR(field.Buffer().Caret(), 70, 3);
  Click(field);
  EXPECT_EQ(field.Buffer().Selected().size(), 80U);
}

TEST_F(FieldTest, ATextAreaTakesLineBreaksAndTabLeavesIt) {
  Click(notes);
  Type("ab");
  Press(KeyCode::Return);
  Type("cd");
  // The caret keeps its column, after two letters, so the mark lands behind "ab".
  Press(KeyCode::UpArrow);
  Type("!");
  EXPECT_EQ(notes.Text(), "ab!\ncd");

  Press(KeyCode::LeftShift, KeyCode::Tab);
  Type("x");
  EXPECT_EQ(field.Text(), "x");
}

TEST_F(KitTest, APadStepsANumberFieldWithinItsRangeUntilItGivesTheMovesBack) {
  const Box form = canvas.Column().Width(300).Pin(Anchor::MiddleCenter);
  runtime::InputField& number = *form.NumberField({}, -1, 12);
  const NumberFieldStepper& stepper = *number.GetComponent<NumberFieldStepper>();
  runtime::Button& next = *form.Secondary(Literal("Next"));
  std::vector<std::string> shown;
  number.onValueChanged.AddListener(&number, [&](const std::string& text) { shown.push_back(text); });
  RunFrames(2);
  number.Select();
  const auto selected = [] { return runtime::EventSystem::Current()->SelectedObject(); };

  // The first press of a pad only wakes it.
  Press(KeyCode::PadNorth);
  // This press starts the stepping and gives the leading "0". Up and down then move by one, right
  // and left by ten, held within -1 and 12: 2 goes to 12, and 1 goes to -1. Moves at a limit raise
  // no change, so eight moves add six entries.
  Press(KeyCode::PadSouth);
  EXPECT_TRUE(stepper.steppingMark->ActiveSelf());
  using enum runtime::KeyCode;
  for (const KeyCode key : {PadUp, PadUp, PadRight, PadRight, PadDown, PadLeft, PadLeft, PadLeft}) {
    Press(key);
  }
  EXPECT_THAT(shown, ElementsAre("0", "1", "2", "12", "11", "1", "-1"));
  EXPECT_EQ(selected(), &number.sceneObject());

  Press(KeyCode::PadEast);
  EXPECT_FALSE(stepper.steppingMark->ActiveSelf());
  Press(KeyCode::PadDown);
  EXPECT_EQ(selected(), &next.sceneObject());
  // Leaving with PadEast kept the -1, so one step up from it gives the final "0". PadSouth ends
  // the stepping too, after which a move down changes the selection again.
  Press(KeyCode::PadUp);
  Press(KeyCode::PadSouth);
  Press(KeyCode::PadUp);
  Press(KeyCode::PadSouth);
  Press(KeyCode::PadDown);
  EXPECT_EQ(selected(), &next.sceneObject());
  EXPECT_EQ(number.Text(), "0");
}

}  // namespace
}  // namespace theme

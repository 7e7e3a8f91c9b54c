/*
 * Turns key presses and pointer events into edits of a buffer, and keeps the public text, the
 * label and the scroll position in step with it. During an edit a keystroke goes through `apply`
 * to the buffer, and `commit` then copies the buffer to the text and raises the change event.
 * Setting the text from code goes the other way, from text to buffer. Both paths refresh through
 * `show`, which expects the two to agree already and scrolls last, as scrolling reads the label's
 * new lines.
 */
#include "runtime/ui/widgets/input_field.h"

#include <cmath>

#include "runtime/core/time.h"
#include "runtime/core/unicode.h"
#include "runtime/device/device.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"

namespace runtime {
namespace {

using Selection = EditBuffer::Selection;
using Step = EditBuffer::Step;

constexpr double kBlinkSeconds = 0.53;
constexpr char32_t kPasswordDot = U'\u2022';
/// Kept free at the end of a line, so that the caret is not clipped there.
constexpr float kCaretRoom = 2;

/// Around the field, for the caret's edge and its snapping to whole pixels.
constexpr float kCaretMargin = 4;

Rect Union(const Rect& one, const Rect& other) {
  return Rect::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

Selection SelectionFor(bool shiftHeld) { return shiftHeld ? Selection::Extend : Selection::Drop; }

/// The least change of `scroll` that brings `start` to `end` into a view on content of the given length.
float ScrollToShow(float scroll, float start, float end, float view, float content) {
  // With a view of 100 on content of 300, a scroll of 0 and a caret from 150 to 152, the result is
  // 52. If the span is longer than the view, its end wins; content shorter than the view gives 0.
  const float shown = std::max(std::min(scroll, start), end - view);
  return std::clamp(shown, 0.0F, std::max(content - view, 0.0F));
}

/// Whether a key types into a field, or moves through or edits what it holds.
bool EditsText(const Keystroke& keystroke) {
  if (!keystroke.text.empty()) return true;
  switch (keystroke.key) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::Home:
    case KeyCode::End:
      return true;
    case KeyCode::A:
    case KeyCode::C:
    case KeyCode::V:
    case KeyCode::X:
      return keystroke.control;
    default:
      return false;
  }
}

}  // namespace

void InputField::SetText(std::string value) {
  const std::string before = text;
  SetTextWithoutNotify(std::move(value));
  // Compared after filtering: on a single line, setting "a" and a newline over "a" leaves the text
  // as it was and raises nothing.
  if (text != before) {
    onValueChanged.Invoke(std::string(text));
  }
}

void InputField::SetTextWithoutNotify(std::string value) {
  if (value == text) return;

  std::u32string characters = unicode::ToUtf32(value);
  std::erase_if(characters, [this](char32_t character) { return !accepts(character); });
  text = unicode::ToUtf8(characters);
  // The limit counts UTF-16 units but the text is UTF-8, so it is cut to the byte length of the
  // truncated text. Refused characters are already gone and use up none of the limit.
  if (characterLimit > 0) {
    text.resize(unicode::TruncateUtf16(text, characterLimit).size());
  }
  buffer.Assign(unicode::ToUtf32(text));
  show();
}

void InputField::SetLineType(LineType value) {
  lineType = value;
  show();
}

void InputField::SetPassword(bool value) {
  isPassword = value;
  show();
}

void InputField::ActivateInputField() {
  if (!IsUsable()) return;
  Select();
  focus();
}

void InputField::DeactivateInputField() {
  // Returns early once an edit has ended, so `onEndEdit` is raised once per edit even when Enter
  // is followed by a deselection or the field being disabled.
  if (!SetVisibleProperty(editing->isFocused, false)) return;
  OnScreenKeyboard::Close();
  // With the focus flag already cleared, this returns the text to its start.
  scrollToCaret();
  onEndEdit.Invoke(std::string(text));
}

void InputField::SetCaretPosition(int position) {
  buffer.MoveTo(position);
  show();
}

void InputField::SelectAll() {
  buffer.SelectAll();
  show();
}

void InputField::OnSelect(BaseEventData& event) {
  Selectable::OnSelect(event);
  buffer.MoveTo(buffer.Length());
  focus();
  onSelect.Invoke(std::string(text));
}

void InputField::OnDeselect(BaseEventData& event) {
  Selectable::OnDeselect(event);
  DeactivateInputField();
  onDeselect.Invoke(std::string(text));
}

void InputField::OnUpdateSelected(BaseEventData& event) {
  if (!IsInteractable()) return DeactivateInputField();
  // The key that brought the focus here is not also typed.
  if (editing->focusFrame == Time::FrameCount()) return event.Use();

  // A field that is still selected once its edit has ended, as after Enter, takes it up again at the next
  // key that edits, whether it types or not.
  for (const Keystroke& keystroke : Input::Keystrokes()) {
    // Editing resumes inside the loop, after the frame check above, so the key that resumes it is
    // itself applied. While an edit is under way `focus` does nothing.
    if (EditsText(keystroke) && HasFocus()) {
      focus();
    }
    if (!IsFocused() || keystroke.key == KeyCode::Tab) continue;
    if (keystroke.key == KeyCode::Escape) return DeactivateInputField();
    event.Use();
    apply(keystroke);
  }
  if (!IsFocused()) return;

  if (Input::AnyKey() && !Input::GetKey(KeyCode::Tab)) {
    event.Use();
  }
  const double idle = Time::UnscaledNow() - editing->lastActivity;
  // Lit for the first 0.53 seconds of every 1.06: after 0.3 seconds idle it shows, after 0.7 it
  // does not, after 1.2 it does again.
  const bool lit = std::fmod(idle, 2 * kBlinkSeconds) < kBlinkSeconds;
  if (std::exchange(editing->isCaretLit, lit) != lit) {
    blinked();
  }
}

void InputField::blinked() const {
  // On a canvas that lies flat on the screen the blink changes nothing but the field's own pixels.
  const Canvas* canvas = Canvas::Of(sceneObject());
  if (!canvas || canvas->RootCanvas().Mode() != CanvasMode::Overlay) return InvalidatePicture();
  Rect area = rectTransform().ScreenRect();
  if (textComponent) {
    area = Union(area, textComponent->rectTransform().ScreenRect());
  }
  InvalidatePictureWithin(Rect::FromMinMax(area.Min() - kCaretMargin, area.Max() + kCaretMargin));
}

void InputField::OnSubmit(BaseEventData& /*event*/) { ActivateInputField(); }

void InputField::OnMove(AxisEventData& event) {
  if (!IsFocused() || !Input::AnyKey()) {
    Selectable::OnMove(event);
  }
}

void InputField::OnPointerDown(PointerEventData& event) {
  // Read before the base class handles the press: should that select the field, `OnSelect` focuses
  // it and puts the caret at the end. For the same reason the pressed point is applied afterwards.
  const bool extends = IsFocused() && Input::ShiftHeld();
  Selectable::OnPointerDown(event);
  if (!event.IsLeftButton() || !IsUsable()) return;
  pointAt(event.position, SelectionFor(extends));
  ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData& event) {
  if (!IsFocused() || event.clickCount < 2) return;
  // A double click selects the word at the caret, a third click everything. In a password the
  // second already takes everything, as a word's bounds would give away where its spaces are.
  if (event.clickCount > 2 || isPassword) {
    buffer.SelectAll();
  } else {
    buffer.SelectWordAt(buffer.Caret());
  }
  show();
}

void InputField::OnDrag(PointerEventData& event) {
  if (IsFocused() && event.IsLeftButton()) {
    pointAt(event.position, Selection::Extend);
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::focus() {
  if (IsFocused() || !IsUsable()) return;
  editing->isFocused = true;
  editing->focusFrame = Time::FrameCount();
  OnScreenKeyboard::Open();
  show();
}

void InputField::apply(const Keystroke& keystroke) {
  const Step step = keystroke.control ? Step::Word : Step::Character;
  // Only the newline type takes Enter as text. In the others it submits and ends the edit without
  // a commit, as this key has changed nothing in the buffer.
  if (IsEnter(keystroke.key) && lineType != LineType::MultiLineNewline) {
    onSubmit.Invoke(std::string(text));
    DeactivateInputField();
    return;
  }

  if (IsEnter(keystroke.key)) {
    type("\n");
  } else if (keystroke.key == KeyCode::Backspace) {
    buffer.EraseTowards(buffer.Before(step));
  } else if (keystroke.key == KeyCode::Delete) {
    buffer.EraseTowards(buffer.After(step));
  } else {
    type(keystroke.text);
    applyShortcut(keystroke);
    moveCaret(keystroke);
  }
  commit();
}

void InputField::applyShortcut(const Keystroke& keystroke) {
  if (!keystroke.control) return;

  if (keystroke.key == KeyCode::A) {
    buffer.SelectAll();
  } else if (keystroke.key == KeyCode::V) {
    // Pasted text passes the same filter, validators and limit as typed text; a clipboard without
    // text types nothing.
    type(Device::Current().ClipboardText().value_or(""));
  } else if ((keystroke.key == KeyCode::C || keystroke.key == KeyCode::X) && buffer.HasSelection() &&
             !isPassword) {
    Device::Current().SetClipboardText(unicode::ToUtf8(buffer.Selected()));
    if (keystroke.key == KeyCode::X) {
      buffer.EraseTowards(buffer.Caret());
    }
  }
}

// Without Shift, an arrow to the side only collapses a selection: with 1 to 4 selected, Left goes
// to 1 and Right to 4. The vertical arrows, Home and End instead pick a point in the label's
// layout and take the character there.
void InputField::moveCaret(const Keystroke& keystroke) {
  const Selection selection = SelectionFor(keystroke.shift);
  const Step step = keystroke.control ? Step::Word : Step::Character;
  const bool collapses = buffer.HasSelection() && !keystroke.shift;
  const auto moveInLayout = [&](float across, int linesDown) {
    const TextLayout& layout = textComponent->Lines();
    const TextLine& line = layout.lines[layout.LineOf(buffer.Caret())];
    const float x =
        std::clamp(layout.CaretX(buffer.Caret()) + across, -1.0F, line.stops.back().x + layout.size.x);
    // Aims at the middle of a line of equal height: from a line with top 20 and height 20, up
    // gives 10, staying gives 30 and down gives 50.
    const float y = line.top + line.height * (static_cast<float>(linesDown) + 0.5F);
    buffer.MoveTo(layout.CharacterAt({x, y}), selection);
  };

  switch (keystroke.key) {
    case KeyCode::LeftArrow:
      return buffer.MoveTo(collapses ? buffer.SelectionStart() : buffer.Before(step), selection);
    case KeyCode::RightArrow:
      return buffer.MoveTo(collapses ? buffer.SelectionEnd() : buffer.After(step), selection);
    case KeyCode::UpArrow:
      return moveInLayout(0, -1);
    case KeyCode::DownArrow:
      return moveInLayout(0, 1);
    case KeyCode::Home:
      return moveInLayout(-TextBox::kUnbounded, 0);
    case KeyCode::End:
      return moveInLayout(TextBox::kUnbounded, 0);
    default:
      return;
  }
}

void InputField::type(std::string_view typed) {
  for (char32_t character : unicode::ToUtf32(typed)) {
    if (!accepts(character)) continue;

    // The text as it would be without the selection, which the character is to replace. It is
    // rebuilt for each character, since an insertion changes it.
    std::u32string kept = buffer.Characters();
    kept.erase(buffer.SelectionStart(), buffer.SelectionEnd() - buffer.SelectionStart());
    for (const Validator& validate : validators) {
      character = character == 0 ? 0 : validate(unicode::ToUtf8(kept), buffer.SelectionStart(), character);
    }
    if (character == 0) continue;
    // Counts UTF-16 units, so with 4 of 5 used, a character that takes two units would make 6 and
    // is refused. Unlike a validator's refusal, this ends the whole paste.
    if (characterLimit > 0 &&
        std::ssize(unicode::ToUtf16(unicode::ToUtf8(kept + character))) > characterLimit) {
      return;
    }
    buffer.Insert(character);
  }
}

bool InputField::accepts(char32_t character) const {
  return !unicode::IsControl(character) || (character == U'\n' && lineType != LineType::SingleLine);
}

void InputField::pointAt(Vector2 screenPoint, Selection selection) {
  if (const auto point = textComponent->rectTransform().ScreenToLocal(screenPoint)) {
    const Rect area = textComponent->TextArea();
    buffer.MoveTo(textComponent->Lines().CharacterAt({point->x - area.x, area.Max().y - point->y}),
                  selection);
    show();
  }
}

void InputField::commit() {
  const bool changed = SetVisibleProperty(text, unicode::ToUtf8(buffer.Characters()));
  show();
  if (changed) {
    onValueChanged.Invoke(std::string(text));
  }
}

void InputField::show() {
  editing->lastActivity = Time::UnscaledNow();
  editing->isCaretLit = true;
  InvalidatePicture();
  if (placeholder) {
    placeholder->SetEnabled(text.empty());
  }
  if (!textComponent) return;

  textComponent->SetReadsMarkup(false);
  textComponent->SetWrap(lineType == LineType::SingleLine ? TextWrap::NoWrap : TextWrap::Wrap);
  // One dot per character keeps the buffer's caret positions valid in the label. Markup is off for
  // the same reason.
  textComponent->SetText(isPassword ? unicode::ToUtf8(std::u32string(buffer.Length(), kPasswordDot)) : text);
  scrollToCaret();
}

// A field that is not being edited shows the start of its text.
void InputField::scrollToCaret() {
  if (!textComponent) return;

  Vector2 scroll{};
  if (IsFocused()) {
    const TextLayout& layout = textComponent->Lines();
    const TextLine& line = layout.lines[layout.LineOf(buffer.Caret())];
    const Vector2 view = textComponent->TextArea().Size();
    const Vector2 offset = textComponent->rectTransform().AnchoredPosition();
    const float x = layout.CaretX(buffer.Caret());
    // The label's offset runs against the scroll, hence the sign. The content is taken to reach at
    // least to the caret, which may stand beyond the measured width.
    scroll.x = ScrollToShow(-offset.x, x, x + kCaretRoom, view.x, std::max(layout.size.x, x) + kCaretRoom);
    if (layout.lines.size() > 1) {
      scroll.y = ScrollToShow(offset.y, line.top, line.top + line.height, view.y, layout.size.y);
    }
  }
  textComponent->rectTransform().SetAnchoredPosition({-scroll.x, scroll.y});
  if (caret) {
    // The caret is drawn in the label's coordinates and must shift by the same amount, or it would
    // part from the text.
    caret->rectTransform().SetAnchoredPosition({-scroll.x, scroll.y});
  }
}

}  // namespace runtime

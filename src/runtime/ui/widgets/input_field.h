#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/text/edit_buffer.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/selectable.h"

namespace runtime {

struct Keystroke;
class InputField;

/// Draws a field's caret and selection. Its object has the same rectangle as the field's label.
class InputCaret : public Graphic {
 public:
  void Draw(Painter& painter) override;

  Ref<InputField> field;
  float selectionOpacity = 0.35F;
};

/// Text that the player edits. It takes typing while it is selected, and always shows it without markup.
///
/// The label and the caret fill a masked parent, in which the field moves them to keep the caret in view.
/// Add one of the two kinds below, which behave alike but which input handling tells apart.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler,
                   public IPointerClickHandler,
                   public IDragHandler {
 public:
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  /// Is given the text and the caret position before a character is typed or pasted. It answers with the
  /// character to put there, or with 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int position, char32_t character)>;

  const std::string& Text() const { return text; }
  /// Applies the line type and the limit, but not the validators.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  void SetLineType(LineType value);
  /// A password shows as dots, and cannot be copied.
  bool IsPassword() const { return isPassword; }
  void SetPassword(bool value);

  /// Whether it accepts typing now.
  bool IsFocused() const { return editing->isFocused; }
  /// Selects the field and starts editing.
  void ActivateInputField();
  /// Ends editing, which raises `onEndEdit`. The field stays selected.
  void DeactivateInputField();

  const EditBuffer& Buffer() const { return buffer; }
  void SetCaretPosition(int position);
  void SelectAll();
  bool ShowsCaret() const { return IsFocused() && editing->isCaretLit; }

  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;
  void OnUpdateSelected(BaseEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void OnMove(AxisEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Ref<Label> textComponent;
  Ref<InputCaret> caret;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  /// In UTF-16 units; 0 for none.
  int characterLimit = 0;
  /// Each is given the answer of the one before it.
  std::vector<Validator> validators;

  Event<const std::string&> onValueChanged;
  /// Enter was pressed. `onEndEdit` follows.
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

 protected:
  InputField() = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Editing {
    bool isFocused = false;
    bool isCaretLit = false;
    double lastActivity = 0;
    std::int64_t focusFrame = -1;
  };

  void OnRectSizeChanged() override { scrollToCaret(); }

  void focus();
  void apply(const Keystroke& keystroke);
  /// Tells the renderer what the caret's blink changed.
  void blinked() const;
  void applyShortcut(const Keystroke& keystroke);
  void moveCaret(const Keystroke& keystroke);
  void type(std::string_view typed);
  bool accepts(char32_t character) const;
  void pointAt(Vector2 screenPoint, EditBuffer::Selection selection);
  void commit();
  void show();
  void scrollToCaret();

  std::string text;
  EditBuffer buffer;
  LineType lineType = LineType::SingleLine;
  bool isPassword = false;
  Transient<Editing> editing;
};

class PlainInputField : public InputField {};
class RichInputField : public InputField {};

}  // namespace runtime

#pragma once

#include <string>

#include "input/ui_names.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input {

/// Beside a plain input field, reports an edit that was ended with Enter rather than by leaving the field.
/// Disabling it removes every run-time listener of the field's `onEndEdit`.
class SubmitOnEnter : public Component {
 public:
  Event<> SubmitAction;
  /// Whether the field is emptied afterwards.
  bool clearText = true;

 protected:
  /// The kind of field that this class serves; empty when `input` is another.
  virtual Ref<runtime::InputField> getInputField() const { return input.As<runtime::PlainInputField>(); }
  virtual void addListener();
  virtual void removeListeners();
  virtual void clearInputText();

  void submitIfEntered();

  Ref<Selectable> input;

 private:
  void Awake() override { input = GetComponent<Selectable>(); }
  void OnEnable() override;
  void OnDisable() override;
};

class RichTextSubmitOnEnter : public SubmitOnEnter {
 protected:
  Ref<runtime::InputField> getInputField() const override { return input.As<runtime::RichInputField>(); }
};

/// Beside a rich input field, moves its text and caret back to their origin whenever it is emptied.
class RichTextResetCaret : public Component {
 public:
  /// A part of the name of the caret's object, which is a sibling of the text's.
  std::string CaretName = "Input Caret";

 private:
  void Start() override;
  void resetIfEmpty(const std::string& text);
  Ref<runtime::RectTransform> findCaret() const;

  Ref<runtime::RichInputField> inputField;
  Ref<runtime::RectTransform> inputFieldTransform;
  Ref<runtime::RectTransform> inputCaretTransform;
};

}  // namespace hfi::core::input

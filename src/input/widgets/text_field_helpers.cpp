/*
 * Listeners on input fields: one passes on the end of an edit if Enter caused it, the other puts
 * the text and caret back when the text becomes empty. Both find their field on their own object
 * and act only when it raises an event.
 */
#include "input/widgets/text_field_helpers.h"

#include "runtime/device/application.h"
#include "runtime/input/input.h"

namespace hfi::core::input {
namespace {

using runtime::Input, runtime::KeyCode, runtime::RectTransform;

bool EnterWentDown() {
  return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
         (runtime::Application::IsMobilePlatform() && Input::TypedText().find('\n') != std::string::npos);
}

}  // namespace

void SubmitOnEnter::OnEnable() {
  if (input) {
    addListener();
  }
}

void SubmitOnEnter::OnDisable() {
  if (input) {
    removeListeners();
  }
}

void SubmitOnEnter::addListener() {
  getInputField()->onEndEdit.AddListener(this, &SubmitOnEnter::submitIfEntered);
}

void SubmitOnEnter::removeListeners() { getInputField()->onEndEdit.RemoveAllListeners(); }

void SubmitOnEnter::clearInputText() { getInputField()->SetText(""); }

void SubmitOnEnter::submitIfEntered() {
  // Without this test, an edit ended by leaving the field would submit too.
  if (!EnterWentDown()) return;
  // Invoked before the clearing, so that listeners can still read the text.
  SubmitAction.Invoke();
  if (clearText && input) {
    clearInputText();
  }
}

void RichTextResetCaret::Start() {
  inputField = SceneObjectUtil::GetComponentOrThrow<runtime::RichInputField>(sceneObject());
  inputField->onValueChanged.AddListener(this, &RichTextResetCaret::resetIfEmpty);
}

void RichTextResetCaret::resetIfEmpty(const std::string& text) {
  // Looked up once, at the first change, whether or not the text is empty.
  if (!inputFieldTransform) {
    inputFieldTransform = inputField->textComponent->rectTransform();
    inputCaretTransform = findCaret();
  }
  if (!text.empty()) return;

  inputFieldTransform->SetAnchoredPosition({});
  if (inputCaretTransform) {
    inputCaretTransform->SetAnchoredPosition({});
  }
}

// The first child whose name contains CaretName wins; with none, only the text is moved.
Ref<RectTransform> RichTextResetCaret::findCaret() const {
  for (const Ref<SceneObject>& sibling : inputFieldTransform->sceneObject().Parent()->Children()) {
    if (sibling->Name().find(CaretName) != std::string::npos) return RectTransform::Of(*sibling);
  }
  return nullptr;
}

}  // namespace hfi::core::input

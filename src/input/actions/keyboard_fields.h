#pragma once

#include "input/ui_names.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input {

/// A plain field that also reports the on-screen keyboard's "done" key.
class MobileKeyboardInputField : public runtime::PlainInputField {
 public:
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;
  Event<>& OnSelected() { return onSelected; }
  Event<>& OnDeselected() { return onDeselected; }

  bool clearOnSubmit = false;
  Event<> onSelected;
  Event<> onDeselected;
  Event<> onKeyboardSubmit;

 private:
  void Update() override;
};

/// Marks a rich field for devices whose keyboard must be opened by hand. Ours open it with the field.
class ForceSwitchKeyboard : public Component {
 public:
  void OpenKeyboard() {}

  Ref<runtime::RichInputField> text;

 private:
  void Start() override { text = GetComponent<runtime::RichInputField>(); }
};

class HFIButton : public runtime::Button {};

}  // namespace hfi::core::input

/*
 * Runs the popups that enter one part of a score: a player's status, the recovered artifacts, or a
 * number. In the choice dialogs OnControlClicked flips the control, updates selectedControl and
 * then calls onSelect or onDeselect, where the subclass stores the result. Controls must be in
 * place before the base Init, which gives them their controller. Choosing a status closes its
 * dialog at once, while artifact clicks go on building the choice. The keypad passes screen and
 * keyboard input through one update, which keeps number, readout and clear button in agreement.
 */
#include "companions/barrow/views/score_dialogs.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/view_helpers.h"
#include "foundation/text/l.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/core/format.h"
#include "runtime/input/input.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "theme/parts/control_look.h"
#include "theme/parts/graphics.h"

namespace barrow {

void DataInputControl::Init(DataInputDialog& dialog) { controller = dialog; }

void DataInputControl::SetSelected(bool value) {
  selected = value;
  // The look is optional; without one the flag alone changes.
  if (const auto look = button->GetComponent<theme::ControlLook>()) look->SetChosen(value);
}

void SelectArtifactControl::SetSelected(bool value) {
  selected = value;
  anim->SetBool(kActiveParam, value);
}

void SelectArtifactControl::Disable() {
  anim->SetBool(kDisabledParam, true);
  // Clears the active look but leaves the selected flag and the dialog's stored choice alone.
  anim->SetBool(kActiveParam, false);
  button->SetInteractable(false);
}

void DataInputDialog::Init() {
  for (const Ref<DataInputControl>& control : controls) {
    control->Init(*this);
    if (control->selected) selectedControl = control;
  }
}

void DataInputDialog::OnControlClicked(DataInputControl& control) {
  if (control.selected) {
    control.SetSelected(false);
    // With several controls selected this becomes null although others stay chosen, so the full
    // choice has to be read from what the subclass keeps.
    selectedControl = nullptr;
    onDeselect(control);
    return;
  }
  // The replaced control gets no onDeselect call; a subclass that keeps its own record must drop
  // the old entry in onSelect.
  if (deselectPreviousControl && selectedControl) selectedControl->SetSelected(false);
  selectedControl = control;
  control.SetSelected(true);
  onSelect(control);
}

void SelectPlayerStatusView::Init(PlayerStatus status, const PlayerPieceData& piece) {
  for (const Ref<DataInputControl>& control : controls) {
    // The flags are set before the base Init, which finds selectedControl by them. The cast
    // requires that every control here is a PlayerStatusControl.
    control->SetSelected(static_cast<PlayerStatusControl&>(*control).status == status);
  }
  DataInputDialog::Init();
  // On the status that the sheet holds already, whose press keeps it, rather than on the first, whose press
  // would put another in its place.
  if (selectedControl) hfi::core::input::StartKeysAt(sceneObject(), selectedControl->button);
  // Stored up front, so closing without a new choice still reports the status the sheet had.
  selectedStatus = status;
  banner->SetColor(piece.bannerColor);
  titleLabel->SetText(L::LT("select.status.title", piece.ColorName()));
}

void SelectPlayerStatusView::onSelect(DataInputControl& control) {
  selectedStatus = static_cast<PlayerStatusControl&>(control).status;
  closeModal(0);
}

// Pressing the status already chosen confirms it: selectedStatus stays as Init set it, and the
// dialog closes with the same answer as for a new one.
void SelectPlayerStatusView::onDeselect(DataInputControl& /*control*/) { closeModal(0); }

void SelectArtifactsView::Init(const std::vector<std::string>& recovered, const std::string& colorName,
                               const std::vector<std::string>& disabled, const std::string& title,
                               ArtifactCell::SelectionMode mode) {
  for (const ArtifactData* artifact : TargetsOf(Data().selectedExpansion->artifacts)) {
    SelectArtifactControl& control = Instantiate(*controlTemplate, controlContainer);
    control.sceneObject().SetActive(true);
    control.artifactKey = artifact->key;
    ShowArtifact(control.sceneObject(), *artifact);
    // Joins the list before the base Init below, which would otherwise leave the copy without a
    // controller.
    controls.emplace_back(control);
    hfi::core::input::LeadDownTo({control.button}, {doneButton});
  }
  DataInputDialog::Init();
  selectionMode = mode;
  deselectPreviousControl = mode == ArtifactCell::SelectionMode::Single;
  // Starts as the whole incoming list, so a key without a control in this expansion is kept as
  // well.
  selectedArtifacts = recovered;
  titleLabel->SetText(L::LT(title, colorName));
  Ref<runtime::Selectable> firstChoice;
  for (const Ref<DataInputControl>& each : controls) {
    auto& control = static_cast<SelectArtifactControl&>(*each);
    if (Contains(disabled, control.artifactKey)) control.Disable();
    // The first artifact that can be pressed takes the keys: if the first two are disabled, it is
    // the third.
    if (!firstChoice && control.button->IsInteractable()) firstChoice = control.button;
    if (!Contains(recovered, control.artifactKey)) continue;
    control.SetSelected(true);
    selectedControl = control;
    selectedViews.emplace_back(control);
  }
  // Rather than on Cancel below them.
  StartRoutine(KeysOntoWhatTheViewMade(sceneObject(), controlContainer, firstChoice));
}

void SelectArtifactsView::onSelect(DataInputControl& control) {
  // The base class has dropped only selectedControl. If A and B came in as recovered, B is that
  // control; choosing C makes the base drop B, and the loop here drops A.
  if (selectionMode == ArtifactCell::SelectionMode::Single) {
    // Whatever was chosen before goes, on the screen as well as in the choice.
    for (const Ref<SelectArtifactControl>& before : selectedViews) {
      if (before.Get() != &control) before->SetSelected(false);
    }
    selectedViews.clear();
    selectedArtifacts.clear();
  }
  auto& chosen = static_cast<SelectArtifactControl&>(control);
  selectedArtifacts.push_back(chosen.artifactKey);
  selectedViews.emplace_back(chosen);
}

void SelectArtifactsView::onDeselect(DataInputControl& control) {
  auto& dropped = static_cast<SelectArtifactControl&>(control);
  std::erase(selectedArtifacts, dropped.artifactKey);
  // Views are matched by address, artifacts by key; both lists must lose the entry to stay in
  // step.
  std::erase_if(selectedViews,
                [&](const Ref<SelectArtifactControl>& view) { return view.Get() == &dropped; });
}

void NumericStepperInputView::Init(int value, const std::string& title, runtime::Color bannerColor,
                                   const std::string& sideContent) {
  titleLabel->SetText(title);
  banner->SetColor(bannerColor);
  if (sideContentContainer) {
    // An icon named star becomes the tag <icon=star>; without a name the label is hidden.
    sideContentContainer->SetText(sideContent.empty() ? "" : fmt::format("<icon={}>", sideContent));
    sideContentContainer->sceneObject().SetActive(!sideContent.empty());
  }
  update(std::to_string(value));
}

void NumericStepperInputView::OnInput(int digit) {
  std::string readout = textReadout->Text();
  // Up to two characters leave room for one more, so the number ends at 999 and further digits are
  // ignored. Typing 7 after 0 makes 07, which update turns into 7. The digit must be 0 to 9.
  if (readout.size() <= 2) readout += static_cast<char>('0' + digit);
  update(readout);
}

// Clears the whole number, not its last digit: 125 goes to 0.
void NumericStepperInputView::OnDelete() { update(textReadout->Text().empty() ? "" : "0"); }

void NumericStepperInputView::Update() {
  using runtime::Input, runtime::KeyCode;
  // Handled before the typed text, so a clear and a 5 in the same frame leave 5.
  if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) OnDelete();
  for (const char typed : Input::TypedText()) {
    if (typed >= '0' && typed <= '9') OnInput(typed - '0');
  }
}

void NumericStepperInputView::update(std::string readout) {
  // Text that does not parse counts as 0. The readout is written back from the parsed value, which
  // drops leading zeros, and the clear button shows only above 0.
  const int value = runtime::ParseWhole<int>(readout).value_or(0);
  selectedValue = value;
  textReadout->SetLiteralText(std::to_string(value));
  clearButton->SetActive(value > 0);
}

}  // namespace barrow

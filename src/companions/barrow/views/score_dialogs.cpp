#include "companions/barrow/views/score_dialogs.h"

#include <charconv>

#include "companions/barrow/data_manager.h"
#include "foundation/text/l.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/input/input.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "theme/parts/control_look.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

void ShowChosen(const Ref<runtime::Button>& button, bool chosen) {
  if (const auto look = button->GetComponent<theme::ControlLook>()) look->SetChosen(chosen);
}

}  // namespace

void DataInputDialog::SetSelected(int control, bool value) {
  selected.resize(controls.size());
  selected.at(control) = value;
  ShowChosen(controls.at(control), value);
}

void DataInputDialog::OnControlClicked(int control) {
  selected.resize(controls.size());
  if (selected.at(control)) {
    SetSelected(control, false);
    selectedControl = -1;
    onDeselect(control);
    return;
  }
  if (deselectPreviousControl && selectedControl >= 0) SetSelected(selectedControl, false);
  selectedControl = control;
  SetSelected(control, true);
  onSelect(control);
}

void SelectPlayerStatusView::Init(PlayerStatus status, const PlayerPieceData& piece) {
  selectedStatus = status;
  banner->SetColor(piece.bannerColor);
  titleLabel->SetText(L::LT("select.status.title", piece.ColorName()));
  for (std::size_t index = 0; index < statuses.size(); ++index) {
    if (statuses[index] == status) {
      SetSelected(static_cast<int>(index), true);
      selectedControl = static_cast<int>(index);
    }
  }
}

void SelectPlayerStatusView::onSelect(int control) {
  selectedStatus = statuses.at(control);
  closeModal(0);
}

void SelectPlayerStatusView::onDeselect(int /*control*/) { closeModal(0); }

void SelectArtifactsView::Init(const std::vector<std::string>& recovered, const std::string& colorName,
                               const std::vector<std::string>& disabled, const std::string& title,
                               ArtifactCell::SelectionMode mode) {
  selectionMode = mode;
  deselectPreviousControl = mode == ArtifactCell::SelectionMode::Single;
  selectedArtifacts = recovered;
  titleLabel->SetText(L::LT(title, colorName));
  for (const ArtifactData* artifact : TargetsOf(Data().selectedExpansion->artifacts)) {
    runtime::Button& control = Instantiate(*controlTemplate, controlContainer);
    control.sceneObject().SetActive(true);
    control.GetComponentInChildren<theme::PictureView>()->Load(artifact->art);
    control.GetComponentInChildren<runtime::Label>()->SetText(L::LT(artifact->artifactName));
    const int index = static_cast<int>(controls.size());
    control.onClick.Bind(*this, &SelectArtifactsView::OnControlClicked, index);
    controls.emplace_back(control);
    keys.push_back(artifact->key);
    control.SetInteractable(!Contains(disabled, artifact->key));
    hfi::core::input::LeadDownTo({control}, {doneButton});
  }
  selected.assign(controls.size(), false);
  for (std::size_t index = 0; index < keys.size(); ++index) {
    if (!Contains(recovered, keys[index])) continue;
    SetSelected(static_cast<int>(index), true);
    selectedControl = static_cast<int>(index);
  }
}

void SelectArtifactsView::onSelect(int control) {
  if (selectionMode == ArtifactCell::SelectionMode::Single) {
    // Whatever was chosen before goes, on the screen as well as in the choice.
    for (int other = 0; other < std::ssize(controls); ++other) {
      if (other != control && selected.at(other)) SetSelected(other, false);
    }
    selectedArtifacts.clear();
  }
  selectedArtifacts.push_back(keys.at(control));
}

void SelectArtifactsView::onDeselect(int control) { std::erase(selectedArtifacts, keys.at(control)); }

void NumericStepperInputView::Init(int value, const std::string& title, runtime::Color bannerColor,
                                   const std::string& sideContent) {
  titleLabel->SetText(title);
  banner->SetColor(bannerColor);
  if (sideContentContainer) {
    sideContentContainer->SetText(sideContent.empty() ? "" : fmt::format("<icon={}>", sideContent));
    sideContentContainer->sceneObject().SetActive(!sideContent.empty());
  }
  update(std::to_string(value));
}

void NumericStepperInputView::OnInput(int digit) {
  std::string readout = textReadout->Text();
  if (readout.size() <= 2) readout += static_cast<char>('0' + digit);
  update(readout);
}

void NumericStepperInputView::OnDelete() { update(textReadout->Text().empty() ? "" : "0"); }

void NumericStepperInputView::Update() {
  using runtime::Input, runtime::KeyCode;
  if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) OnDelete();
  for (const char typed : Input::TypedText()) {
    if (typed >= '0' && typed <= '9') OnInput(typed - '0');
  }
}

void NumericStepperInputView::update(std::string readout) {
  int value = 0;
  const auto [end, error] = std::from_chars(readout.data(), readout.data() + readout.size(), value);
  if (error != std::errc() || end != readout.data() + readout.size()) value = 0;
  selectedValue = value;
  textReadout->SetLiteralText(std::to_string(value));
  clearButton->SetActive(value > 0);
}

}  // namespace barrow

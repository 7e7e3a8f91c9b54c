#pragma once

#include <string>
#include <vector>

#include "companions/barrow/views/score_sheet.h"

namespace runtime {
class Animator;
}  // namespace runtime

namespace barrow {

class DataInputDialog;

/// One choice of a `DataInputDialog`, on its button.
class DataInputControl : public Component {
 public:
  virtual void Init(DataInputDialog& dialog);
  /// The button looks chosen while the control is selected, as the dialog's choices do.
  virtual void SetSelected(bool value);

  bool selected = false;
  Ref<DataInputDialog> controller;
  Ref<runtime::Button> button;
};

/// An artifact to choose, whose card shows through its animator whether it is chosen or out of reach.
class SelectArtifactControl : public DataInputControl {
 public:
  static constexpr const char* kActiveParam = "Score_Active";
  static constexpr const char* kDisabledParam = "Score_Disabled";

  /// Leaves the button's look to the animator.
  void SetSelected(bool value) override;
  /// Out of reach: neither chosen nor pressable.
  void Disable();

  std::string artifactKey;
  Ref<runtime::Animator> anim;
};

class PlayerStatusControl : public DataInputControl {
 public:
  PlayerStatus status = PlayerStatus::Unknown;
};

/// A popup with a choice of controls, of which one or more can be selected.
class DataInputDialog : public ConfirmDialog {
 public:
  /// Readies the controls; the last of them that is already selected is the selected control.
  virtual void Init();
  virtual void OnControlClicked(DataInputControl& control);
  virtual void onDeselect(DataInputControl& /*control*/) {}
  virtual void onSelect(DataInputControl& /*control*/) {}

  bool deselectPreviousControl = true;
  std::vector<Ref<DataInputControl>> controls;
  Ref<DataInputControl> selectedControl;
};

class SelectPlayerStatusView : public DataInputDialog {
 public:
  using DataInputDialog::Init;
  void Init(PlayerStatus status, const PlayerPieceData& piece);
  void onSelect(DataInputControl& control) override;
  void onDeselect(DataInputControl& control) override;

  Ref<runtime::Image> banner;
  PlayerStatus selectedStatus = PlayerStatus::Unknown;
};

class SelectArtifactsView : public DataInputDialog {
 public:
  using DataInputDialog::Init;
  void Init(const std::vector<std::string>& recovered, const std::string& colorName,
            const std::vector<std::string>& disabled, const std::string& title,
            ArtifactCell::SelectionMode mode);
  void onSelect(DataInputControl& control) override;
  void onDeselect(DataInputControl& control) override;

  Ref<SceneObject> controlContainer;
  /// Copied once for each artifact of the expansion.
  Ref<SelectArtifactControl> controlTemplate;
  /// Where Down leads from the artifacts.
  Ref<runtime::Button> doneButton;
  std::vector<std::string> selectedArtifacts;
  std::vector<Ref<SelectArtifactControl>> selectedViews;
  ArtifactCell::SelectionMode selectionMode = ArtifactCell::SelectionMode::Multiple;
};

/// A keypad for one number of up to three digits. On a keyboard, the digits type and Backspace or Delete
/// clears, as the keys on the screen do.
class NumericStepperInputView : public ConfirmDialog {
 public:
  /// `sideContent` is a Material icon shown beside the number, or empty.
  void Init(int value, const std::string& title, runtime::Color bannerColor,
            const std::string& sideContent = {});
  void OnInput(int digit);
  void OnDelete();

  Ref<runtime::Image> banner;
  Ref<runtime::Label> sideContentContainer;
  Ref<runtime::Label> textReadout;
  Ref<SceneObject> clearButton;
  int selectedValue = 0;

 private:
  void Update() override;
  void update(std::string readout);
};

}  // namespace barrow

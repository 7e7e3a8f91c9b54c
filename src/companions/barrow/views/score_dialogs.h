#pragma once

#include <string>
#include <vector>

#include "companions/barrow/views/score_sheet.h"

namespace barrow {

/// A popup with a choice of controls, of which one or more can be selected.
class DataInputDialog : public ConfirmDialog {
 public:
  void OnControlClicked(int control);
  virtual void onSelect(int /*control*/) {}
  virtual void onDeselect(int /*control*/) {}
  void SetSelected(int control, bool value);

  std::vector<Ref<runtime::Button>> controls;
  std::vector<bool> selected;
  int selectedControl = -1;
  bool deselectPreviousControl = true;
};

class SelectPlayerStatusView : public DataInputDialog {
 public:
  void Init(PlayerStatus status, const PlayerPieceData& piece);
  void onSelect(int control) override;
  void onDeselect(int control) override;

  std::vector<PlayerStatus> statuses;
  Ref<runtime::Image> banner;
  PlayerStatus selectedStatus = PlayerStatus::Unknown;
};

class SelectArtifactsView : public DataInputDialog {
 public:
  void Init(const std::vector<std::string>& recovered, const std::string& colorName,
            const std::vector<std::string>& disabled, const std::string& title,
            ArtifactCell::SelectionMode mode);
  void onSelect(int control) override;
  void onDeselect(int control) override;

  Ref<SceneObject> controlContainer;
  Ref<runtime::Button> controlTemplate;
  /// Where Down leads from the artifacts.
  Ref<runtime::Button> doneButton;
  std::vector<std::string> keys;
  std::vector<std::string> selectedArtifacts;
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

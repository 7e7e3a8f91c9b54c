#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/barrow/views/game_view.h"
#include "companions/framework/views/ui_view.h"

namespace runtime {
class Button;
class Image;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class PlayerScoreEntryView;

/// One cell of a player's column.
class BaseScoreCellView : public Component {
 public:
  void Init(PlayerScoreEntryView& column, bool ro);
  virtual void Refresh() {}
  virtual void OnClick() {}
  /// Part of the column's wizard; it ends with `onWizardStepComplete`.
  virtual void OnWizardStep() { onWizardStepComplete(0); }
  void onWizardStepComplete(int returnValue);

  Ref<PlayerScoreEntryView> parent;
  Ref<runtime::Button> button;
  bool readOnly = false;
  bool alwaysReadOnly = false;
  bool hideWhenLost = true;
};

class PlayerNameCell : public BaseScoreCellView {
 public:
  void Refresh() override;
  void OnClick() override;

  Ref<runtime::Label> playerNameLabel;
  Ref<theme::PictureView> meeple;
  bool allowPlayerSelect = true;
};

class StatusCell : public BaseScoreCellView {
 public:
  void Refresh() override;
  void OnClick() override;
  void OnWizardStep() override;

  Ref<runtime::Label> statusIcon;
  Ref<runtime::Label> statusLabel;
};

class ArtifactCell : public BaseScoreCellView {
 public:
  enum class SelectionMode { Multiple, Single };
  static constexpr int kMostArtifacts = 3;

  void Refresh() override;
  void OnClick() override;
  void OnWizardStep() override;

  Ref<SceneObject> artifactCellContainer;
  Ref<SceneObject> artifactIconTemplate;
  Ref<runtime::Label> clickLabel;
  std::string title = "select.artifacts.title";
  SelectionMode selectionMode = SelectionMode::Multiple;
  bool canSelect = true;
};

class NumericCell : public BaseScoreCellView {
 public:
  void Refresh() override;
  void OnClick() override;
  void OnWizardStep() override;

  Ref<runtime::Label> label;
  std::string title;
  PlayerValues dataKey = PlayerValues::Tokens;
};

/// One player's column of the score sheet.
class PlayerScoreEntryView : public Component {
 public:
  void Init(std::shared_ptr<PlayerGameData> d, bool ro);
  void refresh();
  void MarkDirty() { dirty = true; }
  void onStartWizardClick();
  void OnWizardStepComplete(int returnValue);

  bool HasLost() const { return data->status == PlayerStatus::Lost; }
  void SetStatus(PlayerStatus status);
  void SetPlayer(PlayerPtr player);
  void SetArtifacts(std::vector<std::string> keys);
  /// What the other players have recovered.
  std::vector<std::string> GetDisabledArtifacts() const;
  int GetValueFor(PlayerValues key) const;
  void SetValueFor(PlayerValues key, int value);

  std::shared_ptr<PlayerGameData> data;
  Ref<runtime::Button> startWizardFlow;
  Ref<runtime::Label> wizardScoreLabel;
  std::vector<Ref<BaseScoreCellView>> scoreCellViews;
  std::vector<Ref<SceneObject>> hideWhenLost;
  std::vector<Ref<SceneObject>> showWhenLost;
  bool inWizardFlow = false;
  int wizardIndex = 0;
  bool readOnly = false;

 private:
  void LateUpdate() override;
  void nextWizardStep();

  bool dirty = false;
};

/// The score sheet of a game: one column for each player.
class ScoreEntryView : public GameView {
 public:
  void Init(GamePtr gd, bool ro);
  bool DataIsValid() const;
  void validateDataAndConfirm();

  GamePtr gameData;
  Ref<PlayerScoreEntryView> columnTemplate;
  Ref<SceneObject> playerScoreViewContainer;
  std::vector<Ref<SceneObject>> hideOnReadonly;
  std::vector<Ref<PlayerScoreEntryView>> playerScoreViews;
  bool readOnly = false;
};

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
  std::vector<std::string> keys;
  std::vector<std::string> selectedArtifacts;
  ArtifactCell::SelectionMode selectionMode = ArtifactCell::SelectionMode::Multiple;
};

/// A keypad for one number of up to three digits.
class NumericStepperInputView : public ConfirmDialog {
 public:
  void Init(int value, const std::string& title, runtime::Color bannerColor);
  void OnInput(int digit);
  void OnDelete();

  Ref<runtime::Image> banner;
  Ref<runtime::Label> textReadout;
  Ref<SceneObject> clearButton;
  int selectedValue = 0;

 private:
  void update(std::string readout);
};

}  // namespace barrow

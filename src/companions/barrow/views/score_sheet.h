#pragma once

#include <memory>
#include <optional>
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

class BasePlayerScoreEntryView;
class SoloCampaignEncounter;

/// Something that shows one text.
class ObjectWithLabel : public Component {
 public:
  Ref<runtime::Label> label;
};

/// The name of a row, in the column of names beside the players' columns.
class ScoringRowLabel : public ObjectWithLabel {};

/// One cell of a player's column.
class BaseScoreCellView : public Component {
 public:
  void Init(BasePlayerScoreEntryView& column, bool ro);
  virtual void Refresh() {}
  virtual void OnClick() {}
  /// Part of the column's wizard; it ends with `onWizardStepComplete`.
  virtual void OnWizardStep() { onWizardStepComplete(0); }
  void onWizardStepComplete(int returnValue);
  /// A new name of this cell's row, for the column of names; none for a row without one.
  virtual Ref<ScoringRowLabel> GetLabelCell() const;

  Ref<BasePlayerScoreEntryView> parent;
  Ref<runtime::Button> button;
  Ref<ScoringRowLabel> rowLabelTemplate;
  /// A text key.
  std::string rowLabel;
  /// A caption inside the cell, for a sheet whose cells say what they count themselves.
  Ref<runtime::Label> rowLabelText;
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
  /// A Material icon shown beside the keypad; may be empty.
  std::string sideContent;
  PlayerValues dataKey = PlayerValues::Tokens;
};

/// One player's column of a score sheet. What it shows and changes comes from a subclass.
class BasePlayerScoreEntryView : public Component {
 public:
  void MarkDirty() { dirty = true; }
  void onStartWizardClick();
  void OnWizardStepComplete(int returnValue);
  /// The player's name, or the colour's for the unnamed player.
  std::string DisplayName() const;

  /// Runs on the frame after a change.
  virtual void refresh();
  virtual void showHideLostState();
  virtual bool DataIsValid() const { return false; }
  virtual std::string GetValidationError() const { return {}; }
  virtual PlayerStatus GetStatus() const { return PlayerStatus::Unknown; }
  virtual void SetStatus(PlayerStatus /*status*/) {}
  virtual bool HasLost() const { return false; }
  virtual PlayerPtr GetPlayer() const { return nullptr; }
  virtual void SetPlayer(PlayerPtr /*player*/) {}
  /// Never null once the column has its data.
  virtual const PlayerPieceData* GetPlayerPiece() const { return nullptr; }
  virtual std::vector<std::string> GetArtifacts() const { return {}; }
  virtual void SetArtifacts(std::vector<std::string> /*keys*/) {}
  /// Those that the artifact dialog offers, but that cannot be chosen.
  virtual std::vector<std::string> GetDisabledArtifacts() const { return {}; }
  virtual int GetValueFor(PlayerValues /*key*/) const { return 0; }
  virtual void SetValueFor(PlayerValues /*key*/, int /*value*/) {}
  /// The chapter whose score the column counts; none for a game's.
  virtual std::shared_ptr<SoloCampaignEncounter> GetEncounter() const { return nullptr; }

  Ref<runtime::Button> startWizardFlow;
  Ref<runtime::Label> wizardScoreLabel;
  std::vector<Ref<BaseScoreCellView>> scoreCellViews;
  std::vector<Ref<SceneObject>> hideWhenLost;
  std::vector<Ref<SceneObject>> showWhenLost;
  bool inWizardFlow = false;
  int wizardIndex = 0;
  bool readOnly = false;

 protected:
  /// Call once the cells are in `scoreCellViews`.
  void Init(bool ro);
  virtual bool HasData() const { return false; }

 private:
  void LateUpdate() override;
  void nextWizardStep();

  bool dirty = false;
};

/// The column of one player of a game.
class PlayerScoreEntryView : public BasePlayerScoreEntryView {
 public:
  void Init(std::shared_ptr<PlayerGameData> d, bool ro);
  void refresh() override;

  PlayerStatus GetStatus() const override { return data->status; }
  bool HasLost() const override { return data->status == PlayerStatus::Lost; }
  void SetStatus(PlayerStatus status) override;
  PlayerPtr GetPlayer() const override { return data->player; }
  void SetPlayer(PlayerPtr player) override;
  const PlayerPieceData* GetPlayerPiece() const override { return data->piece; }
  std::vector<std::string> GetArtifacts() const override { return data->artifactsRecovered; }
  void SetArtifacts(std::vector<std::string> keys) override;
  /// What was put back in the box at set-up, then what the other players have recovered.
  std::vector<std::string> GetDisabledArtifacts() const override;
  int GetValueFor(PlayerValues key) const override;
  void SetValueFor(PlayerValues key, int value) override;

  std::shared_ptr<PlayerGameData> data;

 protected:
  bool HasData() const override { return data != nullptr; }
};

/// A score sheet: the columns, and the check before it is done.
class BaseScoreEntryView : public GameView {
 public:
  virtual bool DataIsValid() const { return false; }
  /// A sheet that has both can be shared.
  virtual std::optional<std::string> getTweet() const { return std::nullopt; }
  virtual std::optional<std::string> getTweetUrl() const { return std::nullopt; }
  void validateDataAndConfirm();
  void shareScoreOnTwitter();

  Ref<SceneObject> playerScoreViewContainer;
  std::vector<Ref<SceneObject>> hideOnReadonly;
  /// Shown only on a sheet that can be shared.
  Ref<SceneObject> shareButton;
  bool readOnly = false;
  /// Beside the players' columns, level with their rows.
  Ref<SceneObject> labelsContainer;
  bool labelsInitialized = false;

 protected:
  void Init(bool ro);
  /// Once: the names of the rows of `column`, which are those of every column.
  void initLabels(const BasePlayerScoreEntryView& column);
};

/// The score sheet of a game: one column for each player.
class ScoreEntryView : public BaseScoreEntryView {
 public:
  void Init(GamePtr gd, bool ro);
  bool DataIsValid() const override;
  /// Where the keys go once `column`'s walk through its cells is over: on to the next Step by step still
  /// shown, or to the confirmation after the last.
  void KeysGoOnAfter(const BasePlayerScoreEntryView& column);

  GamePtr gameData;
  Ref<PlayerScoreEntryView> columnTemplate;
  /// Where Down leads from the bottom of each column.
  Ref<runtime::Button> confirmButton;
  std::vector<Ref<PlayerScoreEntryView>> playerScoreViews;
};

}  // namespace barrow

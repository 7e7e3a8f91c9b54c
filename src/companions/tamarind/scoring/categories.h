#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/prompts/prompts.h"
#include "companions/tamarind/scores/score_data_controller.h"

namespace runtime {
class Animator;
class Button;
class InputField;
class Label;
class Toggle;
}  // namespace runtime

namespace tamarind {

/// The text as a 32-bit integer, or nothing.
std::optional<int> ParseScore(std::string_view text);

/// What every category screen shares: the player's name, shown outside a campaign.
class TMDScoringCategoryPromptBehaviour : public PromptBehaviour<TMDScoringCategoryPrompt> {
 public:
  Ref<runtime::Label> playerNameText;

 protected:
  void initialize() override;
  void resolveWith(std::vector<int> values);
};

/// One number field, stored as typed: end of year 4, buildings.
class TMDNumberScorePromptBehaviour : public TMDScoringCategoryPromptBehaviour {
 public:
  void Event_Resolve();
  /// Confirm can be pressed only while the field holds a number that the category takes.
  void Update() override;

  Ref<runtime::InputField> input;
  Ref<runtime::Button> confirmButton;

 protected:
  void initialize() override;
  virtual int storedValue(const PlayerScore& row) const = 0;
  /// Whether a number that parsed is one that the category can hold.
  virtual bool accepts(int /*typed*/) const { return true; }
  /// From what was typed to what is stored.
  virtual int toScore(int typed) const { return typed; }
};

class TMDEndOfYear4ScorePromptBehaviour : public TMDNumberScorePromptBehaviour {
  int storedValue(const PlayerScore& row) const override { return row.endOfYear4Score; }
};

class TMDBuildingsScorePromptBehaviour : public TMDNumberScorePromptBehaviour {
  int storedValue(const PlayerScore& row) const override { return row.buildings; }
};

/// Horseshoes cost a point each, so the count is stored negative.
class TMDHorseshoesScorePromptBehaviour : public TMDNumberScorePromptBehaviour {
  int storedValue(const PlayerScore& row) const override;
  /// A count, which a minus sign would turn from a cost into a gain.
  bool accepts(int typed) const override { return typed >= 0; }
  int toScore(int typed) const override;
};

/// Two points per tombstone, shown while typing. It keeps the last count that parsed.
class TMDTombstonesScorePromptBehaviour : public TMDScoringCategoryPromptBehaviour {
 public:
  void Event_Changed(const std::string& text);
  void Event_Resolve();

  Ref<runtime::InputField> input;
  Ref<runtime::Label> pointsText;
  int Points() const { return points; }

 private:
  void initialize() override;
  void showPoints();

  int points = 0;
};

/// Five toggles of 0, 2, 5, 10 and 15 points.
class TMDMiningScorePromptBehaviour : public TMDScoringCategoryPromptBehaviour {
 public:
  void Event_ToggleSelected(int value);
  void Event_Resolve();

  Ref<runtime::Toggle> ZeroToggle;
  Ref<runtime::Toggle> TwoToggle;
  Ref<runtime::Toggle> FiveToggle;
  Ref<runtime::Toggle> TenToggle;
  Ref<runtime::Toggle> FifteenToggle;

 private:
  void initialize() override;

  std::optional<int> selected;
};

class TMDPartnersScorePromptBehaviour : public TMDScoringCategoryPromptBehaviour {
 public:
  void Event_Resolve();
  /// Confirm can be pressed only while both fields hold a number.
  void Update() override;

  Ref<runtime::InputField> firstInput;
  Ref<runtime::InputField> secondInput;
  Ref<runtime::Button> confirmButton;

 private:
  void initialize() override;
};

/// The aces grid: four rows of seven marks.
class TMDAcesScorePromptBehaviour : public TMDScoringCategoryPromptBehaviour {
 public:
  static constexpr int kRows = 4;
  static constexpr int kColumns = 7;
  static constexpr int kScoredColumns = 5;
  static int RowScore(int aces);
  static int ColumnScore(int rowsMarked);
  /// The grid's total for these counts.
  static int TotalFor(const std::vector<int>& aceCounts);

  struct AceRow {
    std::vector<Ref<SceneObject>> columns;
    std::vector<Ref<SceneObject>> buttons;
  };

  void Event_AddAce(int row);
  void Event_RemoveAce(int row);
  void Event_Clear();
  void Event_Resolve();

  int Total() const;

  std::vector<AceRow> acesGrid;
  std::vector<Ref<runtime::Label>> rowScoreTexts;
  std::vector<Ref<runtime::Animator>> rowScoreAnimators;
  std::vector<Ref<runtime::Label>> columnScoreTexts;
  std::vector<Ref<runtime::Animator>> columnScoreAnimators;
  Ref<runtime::Label> totalScoreText;
  Ref<SceneObject> submitButton;
  Ref<SceneObject> backButton;
  Ref<SceneObject> background;

 private:
  void initialize() override;
  void updateCell(int row, int column);
  void reset();
  void setControls();
  int marksInRow(int row) const;

  std::array<int, kRows> rowScores{};
  std::array<int, kScoredColumns> columnScores{};
};

}  // namespace tamarind

#pragma once

#include <string>
#include <vector>

#include "companions/framework/behaviours/templates.h"
#include "companions/framework/scores/saved_games.h"

namespace runtime {
class Button;
class InputField;
class Label;
}  // namespace runtime

namespace companions::scores {

/// Works a game's score out while it is typed in.
class EnterScore : public Component {
 public:
  void Initialize(float seconds, bool gameWon);
  void UpdateScoreText();
  void PickDifficulty(int index);
  void SaveScore();

  std::vector<std::string> difficulty{"training", "standard", "expert", "elite", "insane"};
  Ref<runtime::InputField> playersField;
  Ref<runtime::InputField> bombsField;
  Ref<runtime::InputField> spindlesField;
  Ref<runtime::Label> difficultyButton;
  Ref<runtime::Label> scoreText;
  Ref<runtime::Button> saveButton;

 private:
  void Update() override { UpdateScoreText(); }

  int secondsLeft = 0;
  int totalScore = 0;
  int bombPoints = 0;
  bool win = false;
};

/// One row of the list. Its animator's integer "Background" says how it is to look.
class ScoreNode : public Component {
 public:
  enum Background { kFirstRow, kEvenRow, kOddRow };

  void Init(const Game& game, int index);

  Ref<runtime::Label> players;
  /// Shows the difficulty.
  Ref<runtime::Label> bombPoints;
  Ref<runtime::Label> winLose;
  Ref<runtime::Label> date;
  Ref<runtime::Label> totalScore;
};

/// Lists the saved games, best first, whenever it is enabled.
class RenderScoreList : public Component {
 public:
  void Render(std::vector<Game> games);

  Ref<ChildTemplateInstantiator> uiList;
  /// Shown only with more games than the threshold. It may be left out.
  Ref<SceneObject> scrollbar;
  int scrollbarThreshold = 2;

 private:
  void OnEnable() override { Render(SaveLoad::Load()); }
};

}  // namespace companions::scores

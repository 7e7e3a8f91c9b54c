#pragma once

#include <vector>

#include "companions/zephyr/deck/morrow_card.h"

namespace runtime {
class Animator;
class Label;
}  // namespace runtime

namespace zephyr {

/// The card that picks two charters of the Concord row to be replaced, and shows which whenever it is
/// visible.
class ConcordChurn : public ReplaceMorrow {
 public:
  static constexpr int kRowLength = 5;
  static constexpr const char* kReplaceFlag = "ReplaceCard";

  /// Places in the row, from 0; -1 until they are picked.
  int FirstRandom() const { return firstRandom; }
  int SecondRandom() const { return secondRandom; }

  /// Two different ones, the lower first.
  void Event_GeneratePicks();
  /// Keeps their order. For a place outside the row, both are picked anew.
  void SetPicks(int first, int second);
  /// For when another card is laid on this one.
  void HideDecoration();

  Ref<SceneObject> decorationContainer;
  Ref<runtime::Animator> deckAnimator;
  /// One for each place of the row.
  std::vector<Ref<runtime::Animator>> rowAnimators;
  /// May be left out.
  Ref<runtime::Label> instructionText;
  float prePlayDelay = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { resetAnimation(); }

  void showPicks();
  void resetAnimation();
  Routine playAnimation();

  int firstRandom = -1;
  int secondRandom = -1;
  RoutineHandle playing;
};

}  // namespace zephyr
